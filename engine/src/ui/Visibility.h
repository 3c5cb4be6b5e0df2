#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Whether the node and all its ancestors are visible. A control takes touches only then.
inline bool isShown(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

} // namespace engine
