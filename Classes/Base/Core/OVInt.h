/*
 * Lets an int be handled by pointer: create wraps it and toInt reads it back.
 */
#pragma once

#include "Base/Core/Boxed.h"

namespace ov {

/// A boxed int.
class OVInt : public Boxed<int> {
public:
    using Boxed::Boxed;
    static OVInt* create(int value) { return engine::create<OVInt>(value); }

    int toInt() const { return getValue(); }
};

} // namespace ov
