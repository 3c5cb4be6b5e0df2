#pragma once

#include "OVClasses/OVAttack.h"
#include "Scene/Run/RunSystem.h"

/// The random attack: at the start of its zone, warning signs show the heights of a pattern of missiles, which then
/// come flying in from the right. Patterns get harder with the distance, and warnings shorter with the speed.
class Hazard : public RunSystem {
public:
    using RunSystem::RunSystem;

    static bool isHazard(const OVAttack& attack) { return !attack.getAttacker(); }

    void initRandomAttack();

    /// In the world.
    float getRandomAttackSpeed() const;
    float getRandomAttackFlyingDuration() const { return m_stat.maxDistance / getRandomAttackSpeed(); }
    /// For how long a zone must give the player ground.
    float getZoneSeconds() const;

    /// A new zone lies ahead.
    void arm() { m_isArmed = true; }
    void warnIfZoneBegins();
    void warnRandomAttack();
    void runRandomAttack(float height);
    void stopRandomAttack();

    void reset();

private:
    float getWarningSeconds() const;
    int choosePatternGroup() const;
    bool isSuspended() const;

    AttackStat m_stat;
    std::vector<engine::WeakRef<engine::Action>> m_pending;
    int m_warningsGiven = 0;
    bool m_isArmed = false;
};
