#pragma once

#include "OVClasses/OVCharacter.h"
#include "Scene/Run/World/Track.h"

/// Moves every unit by its speeds, a frame at a time: gravity, following the ground, landing, bouncing and sliding,
/// and the shadow beneath it.
class UnitMotion : public RunSystem {
public:
    using RunSystem::RunSystem;

    void checkCharacterPosition(OVCharacter& unit, float dt);
    bool isCharacterOnTheGround(const OVCharacter& unit) const;
    /// On the ground, and not about to leave it.
    bool isStanding(const OVCharacter& unit) const { return !unit.body.isInAir && isCharacterOnTheGround(unit); }
    /// Off the ground and below the line that bridges the gap.
    bool isInPit(const OVCharacter& unit) const;
    /// Where it would be after that time in free flight.
    float predictHeight(const OVCharacter& unit, float seconds) const;

private:
    /// The frame's step along x; the story character stays ahead of the player.
    float stepForward(OVCharacter& unit, float x, float dt) const;
    /// The unit has met the ground in this frame, or stands on it.
    void touchGround(OVCharacter& unit, float dt) const;
    void updateShadow(OVCharacter& unit, engine::Point at, Track::Height ground) const;
    /// The player's shadow, and her ring, before play begins.
    void showShadowInIntro(OVCharacter& unit, Track::Height ground) const;
};
