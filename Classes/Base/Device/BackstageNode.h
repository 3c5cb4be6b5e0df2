#pragma once

#include "engine/scene/Director.h"

namespace ov {

/// A new hidden node whose actions and schedules go on whatever scene runs.
inline engine::Node* createBackstageNode() {
    engine::Node* node = engine::Node::create();
    node->setVisible(false);
    engine::Director::instance().getNotificationNode()->addChild(node);
    return node;
}

} // namespace ov
