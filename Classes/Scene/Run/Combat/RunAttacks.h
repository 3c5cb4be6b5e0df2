#pragma once

#include "OVClasses/OVAttack.h"
#include "OVClasses/OVCharacter.h"
#include "Scene/Run/RunSystem.h"

/// The attacks under way on both sides: launching them, keeping their hit boxes in the world, and retiring them. An
/// attack of the player's that ends without a hit breaks her combo. What a hit does is the business of Hits.
class RunAttacks : public RunSystem {
public:
    using Attacks = std::vector<engine::Ref<OVAttack>>;

    using RunSystem::RunSystem;

    const Attacks& getOurAttacks() const { return m_ours; }
    const Attacks& getEnemyAttacks() const { return m_enemy; }

    /// Reads the player's attacks anew, for her level and vehicle, and prepares their pictures.
    void updateOurBossAttack() const;

    /// False when she cannot attack now.
    bool ourBossAttack();
    /// Swings by itself at an enemy that is about to come within reach.
    void makeOurBossAttack(float dt);

    void attackToEnemyStarted(OVCharacter& attacker, OVAttack& attack);
    /// Neither an attacker nor a target is needed.
    void attackToOurStarted(OVCharacter* attacker, OVAttack& attack, engine::Point start, engine::Point move,
                            OVAttackableObject* target);

    /// From the coordinates of one of our attacks to the world's.
    engine::Point worldOffsetOf(const OVAttack& attack) const;
    void updateEffectiveRects() const;

    /// Once a tick.
    void retireAttacks();
    /// The same without consequences for the combo or the quest.
    void retireFinishedAttacks();
    void clearAttacks();

private:
    void retireEnemyAttacks();
    void retireOurAttacks();
    void judgeEndedAttack(const OVAttack& attack) const;

    Attacks m_ours;
    Attacks m_enemy;
};
