#pragma once

#include "OVClasses/OVAttack.h"
#include "OVClasses/OVCharacter.h"
#include "Scene/Run/RunSystem.h"

/// What happens when an attack reaches a unit. Attacks only say where they are; all their damage is dealt here. The
/// nearer the player lets an enemy come, the likelier her hit is critical.
class Hits : public RunSystem {
public:
    using RunSystem::RunSystem;

    /// Runs the hit, and says so, when the attack overlaps the target.
    bool overlapCheckAndAttackToAttackableObj(OVAttack& attack, OVCharacter& target);
    void runAttackToAttackableObj(OVAttack& attack, OVCharacter& target);

    /// The red flash of any blow.
    static void flinch(OVCharacter& unit);
    /// The mark, the count and the shake of a critical blow.
    void showCritical(const OVCharacter& unit) const;
    /// Takes the hit points and scores for them.
    void wound(OVCharacter& unit, float damage) const;

private:
    bool isPlayers(const OVAttack& attack) const;
    engine::Rect reachOf(const OVAttack& attack) const;
    void playContact(OVAttack& attack, const OVCharacter& target) const;
    engine::Point criticalMarkPoint(const OVCharacter& unit) const;

    void hitPlayer(const OVAttack& attack) const;
    void catchStoryCharacter(OVCharacter& unit) const;
    void hitEnemy(const OVAttack& attack, OVCharacter& enemy) const;
    bool drawCritical(const OVAttack& attack, const OVCharacter& enemy) const;
    float powerOf(const OVAttack& attack) const;
};
