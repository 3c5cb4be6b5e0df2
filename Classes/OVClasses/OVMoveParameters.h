#pragma once

#include "engine/core/Geometry.h"

/// Where a motion begins, carried to a step that runs later.
struct OVMoveParameters {
    engine::Point start;
};
