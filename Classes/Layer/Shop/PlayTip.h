#pragma once

#include "DataManager/GameTypes.h"

#include <optional>

/// One of the illustrated tips of the configuration's "playerTip" section.
struct PlayTip {
    /// 0 for general tips, then one for each DeathReason, and last those for high levels.
    int kind = 0;
    int number = 0;

    /// The tip, if any, for a run that ended this way: first each of its own tips in turn, later now and then any.
    static std::optional<PlayTip> choose(DeathReason reason);

    /// It closes at a touch, or soon by itself.
    void show() const;
};

/// Tells the player of the map that this level has opened, in the same manner.
void announceMap(int level);
