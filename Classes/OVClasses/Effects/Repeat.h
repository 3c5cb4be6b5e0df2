#pragma once

#include "engine/actions/Actions.h"

/// As many passes of the action as it takes to fill the time, fitted into exactly that time.
inline engine::Action* repeatToFill(engine::Action* action, float seconds) {
    if (!action || action->getDuration() <= 0)
        return action;
    const int passes = std::max(static_cast<int>(std::ceil(seconds / action->getDuration())), 1);
    return engine::act::stretch(engine::act::repeat(action, passes), seconds);
}
