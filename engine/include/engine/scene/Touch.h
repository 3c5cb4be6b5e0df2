#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// One finger, in window coordinates (design units, y up). The id stays the same from its landing to its lifting.
struct Touch {
    int id = 0;
    Point location;
};

/// How a layer listens to touches. All claiming layers are asked before any observing one is told; within each kind a
/// lower priority number comes first, and among equals the layer that began to listen last. A layer that
/// heard a touch begin always hears it end: as cancelled, if it has stopped listening meanwhile.
enum class TouchMode {
    Observe,         ///< Told of every touch that nobody swallowed.
    Claim,           ///< Told the rest of a touch only if `onTouchBegan` returned true.
    ClaimAndSwallow, ///< Likewise, and nobody after it hears of that touch.
};

} // namespace engine
