#pragma once

#include "Base/Core/Boxed.h"

namespace ov {

/// A boxed bool. A dialog answers with one of the two shared ones, which are compared by identity.
class OVBool : public Boxed<bool> {
public:
    using Boxed::Boxed;
    static OVBool* boolWithValue(bool value) { return engine::create<OVBool>(value); }
    static OVBool* true_();
    static OVBool* false_();

    bool toBool() const { return getValue(); }
};

/// How a dialog's result is read: anything but the shared "no" is a yes.
inline bool isYes(const engine::Object* result) {
    return result != OVBool::false_();
}

} // namespace ov
