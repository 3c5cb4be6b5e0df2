#pragma once

#include "OVClasses/OVCharacter.h"
#include "Scene/Run/RunSystem.h"

/// What enemies decide at each tick. Minions run from the player, jump gaps, dodge and, the more often the further the
/// game has come, turn round and pounce; each of these is announced by an emoticon, so that the player can react.
/// Bosses wait for her, and leap when she tries to jump over them.
class EnemyBehaviour : public RunSystem {
public:
    using RunSystem::RunSystem;

    void makeAllUnitsMove();
    void makeBossMove(OVCharacter& boss);

    // Each does nothing for a unit that is beaten, passed or off the ground.
    void makeCharacterDodge(OVCharacter& unit);
    void makeCharacterJumpToCrossTile(OVCharacter& unit);
    void makeCharacterSuddenAttack(OVCharacter& unit);

private:
    using Move = void (EnemyBehaviour::*)(OVCharacter&);

    void choosePace(OVCharacter& unit) const;
    void chooseMove(OVCharacter& unit);
    /// Shows the emoticon, and then makes the move.
    void announce(OVCharacter& unit, BehaviourState state, AuxEffect emoticon, Move move);
    void pounceIfJumpedOver(OVCharacter& boss, float lead);

    bool canAct(const OVCharacter& unit) const;
    /// In the first seconds of an easy map nobody dodges or pounces.
    bool isGracePeriod() const;
    bool isNearOrdeal(float x) const;
    float suddenAttackChance(const OVCharacter& unit) const;
    bool wouldPounceLand(const OVCharacter& unit) const;
    bool wantsToDodge(const OVCharacter& unit) const;

    bool isPitAt(float x, float width = 5) const;
    /// How far ahead of the player the unit will be after that time.
    float leadAfter(const OVCharacter& unit, float seconds) const;
    void leap(OVCharacter& unit, engine::Point speed) const;
    /// Where a leap that has just begun comes down.
    float landingX(const OVCharacter& unit) const;
};
