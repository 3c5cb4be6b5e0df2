#pragma once

#include "engine/core/Ref.h"

namespace ov {

/// The placeholder for "nothing" in containers, which cannot hold a null pointer.
class OVNull : public engine::Object {
public:
    static OVNull* null();
};

} // namespace ov
