#pragma once

#include "Base/Config/TreeValue.h"

/// Typed lookups by key path in any tree, such as a server's reply: `dict::intForKey(reply, "gifts[%d].type", i)`.
/// TreeValue lists the getters and their defaults; a null root gives the default.
namespace ov::nodeutil::dict {

#define OV_DICT_GETTER(name, layerName, reading)                                                                       \
    template <class... Args>                                                                                           \
    auto name(const engine::Dictionary* root, KeyFormat<Args...> key, const Args&... args) {                           \
        return TreeValue(root, KeyPath(key, args...)).reading();                                                       \
    }
OV_TEXT_GETTERS(OV_DICT_GETTER)
OV_VALUE_GETTERS(OV_DICT_GETTER)
#undef OV_DICT_GETTER

} // namespace ov::nodeutil::dict
