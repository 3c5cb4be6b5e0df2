/*
 * Lets a float be handled by pointer: create wraps a value and toFloat reads it back.
 */
#pragma once

#include "Base/Core/Boxed.h"

namespace ov {

/// A boxed float.
class OVFloat : public Boxed<float> {
public:
    using Boxed::Boxed;
    static OVFloat* create(float value) { return engine::create<OVFloat>(value); }

    float toFloat() const { return getValue(); }
};

} // namespace ov
