#pragma once

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

/// Turns a card over: it narrows to its edge, `replace` puts another in its place, and that one widens.
inline void flipCard(engine::Node* card, std::function<engine::Node*()> replace) {
    namespace act = engine::act;
    static constexpr float kHalfTurnSeconds = 0.15f;
    static constexpr float kEdgeOnHeight = 0.8f;

    const auto turnUp = [replace = std::move(replace)] {
        engine::Node* next = replace();
        next->setScaleX(0);
        next->setScaleY(kEdgeOnHeight);
        next->runAction(act::scaleTo(kHalfTurnSeconds, 1, 1));
    };
    card->stopAllActions();
    card->runAction(act::sequence({act::scaleTo(kHalfTurnSeconds, 0, kEdgeOnHeight), act::call(turnUp)}));
}
