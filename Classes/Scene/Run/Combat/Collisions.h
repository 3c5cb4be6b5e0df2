#pragma once

#include "OVClasses/OVCharacter.h"
#include "Scene/Run/RunSystem.h"

/// The frame's collision pass, and what happens when the player's body meets an enemy's. She treads on one that she
/// comes down on, for which a graze is enough; she is only hurt by one that she runs right into.
class Collisions : public RunSystem {
public:
    using RunSystem::RunSystem;

    void checkCollision();
    /// The player's box is wider than her body.
    bool checkCharacterCollisionWithRect(const OVCharacter& unit, const engine::Rect& rect) const;
    /// Gives whether she trod on it.
    bool checkAndRunCollisionForOurBoss(OVCharacter& enemy);

private:
    void checkAttacks() const;
    void checkBodies();

    bool isTreadingOn(const OVCharacter& enemy) const;
    void tread(OVCharacter& enemy) const;
    void bounce() const;

    bool isDeepInside(const OVCharacter& enemy) const;
    bool isRunningInto(const OVCharacter& enemy) const;
    void bumpStoryCharacter(OVCharacter& unit) const;
    void crashInto(OVCharacter& enemy) const;
};
