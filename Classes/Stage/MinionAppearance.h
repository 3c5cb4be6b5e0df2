#pragma once

#include "OVClasses/UnitTypes.h"

/// A unit that a substage may spawn; the run turns it into an actor.
struct MinionAppearance {
    bool isOurSide = true;
    bool isHero = false;
    Team team = Team::First;
    /// In the team's list of heroes or of minions.
    int index = -1;
    UnitType unitType = UnitType::Undecided;
    int level = 0;
    /// 0 leaves it to the run, which spawns just beyond the edge of the screen.
    float x = 0;
    float appearWeight = 0;
};
