/*
 * Hands out one shared placeholder, made on the first call.
 */
#include "Base/Core/OVNull.h"

namespace ov {

OVNull* OVNull::null() {
    static const auto instance = engine::makeRef<OVNull>();
    return instance;
}

} // namespace ov
