#pragma once

#include "OVClasses/OVCharacter.h"
#include "Scene/Run/RunSystem.h"

/// What threw a unit.
enum class KnockedOutState { Hit, CriticalHit, StoryBumped, Kicked, BumpedAside, PushedBack, KilledByHit, Trodden };

/// How units fly when they are hit. Throws are measured against the run's speed, so that a unit that is hit lands ahead
/// of the player, the farther the larger the share of its life that the blow took.
class KnockBack : public RunSystem {
public:
    using RunSystem::RunSystem;

    /// A pending throw takes effect at the end of the frame, if it is the frame's strongest. Gives whether the
    /// vertical speed was taken.
    bool setCharacterKnockedOutSpeed(OVCharacter& unit, KnockedOutState state, bool pending, float damage = 0) const;

    void makeCharacterKnockedByAttack(OVCharacter& unit, float damage, bool critical, bool trodden) const;
    void makeCharacterKicked(OVCharacter& unit) const;

private:
    engine::Point throwSpeed(const OVCharacter& unit, KnockedOutState state, float damage) const;
    float throwFactor(const OVCharacter& unit, KnockedOutState state) const;
    void measureHomeRun(engine::Point speed) const;
};
