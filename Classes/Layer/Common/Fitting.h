#pragma once

#include "engine/scene/Node.h"

/// Gives the node the horizontal scale `scale`, or less where that would make it wider than `maxWidth`.
inline void squeezeToWidth(engine::Node* node, float maxWidth, float scale = 1) {
    const float width = node->getContentSize().width;
    node->setScaleX(width * scale > maxWidth ? maxWidth / width : scale);
}

/// Scales a picture evenly to a width.
inline void scaleToWidth(engine::Node* node, float width) {
    if (const float own = node->getContentSize().width; own > 0)
        node->setScale(width / own);
}

/// Has a layer scale and turn about a point in its own coordinates.
inline void pivotAt(engine::Node* layer, engine::Point point) {
    const engine::Size size = layer->getContentSize();
    layer->setAnchorPoint({point.x / size.width, point.y / size.height});
}
