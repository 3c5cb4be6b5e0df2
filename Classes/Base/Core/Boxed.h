#pragma once

#include "engine/core/Ref.h"

namespace ov {

/// A plain value where an object is needed: in a dictionary or an array, on a button, or as a dialog's result.
template <class T>
class Boxed : public engine::Object {
public:
    explicit Boxed(T value) : m_value(value) {}

    T getValue() const { return m_value; }
    void setValue(T value) { m_value = value; }

    bool isEqual(const engine::Object* other) const override {
        const auto* box = dynamic_cast<const Boxed*>(other);
        return box && box->m_value == m_value;
    }

private:
    T m_value;
};

} // namespace ov
