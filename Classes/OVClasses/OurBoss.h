#pragma once

#include "OVClasses/OVCharacter.h"
#include "OVClasses/Units/SkinStats.h"
#include "OVClasses/Units/VehicleStats.h"

/// The indexes of the player's attacks. Only the fourth team has a companion.
namespace PlayerAttack {
constexpr int kGround = 0;
constexpr int kAir = 1;
constexpr int kRidingGround = 2;
constexpr int kRidingAir = 3;
constexpr int kCompanion = 4;
} // namespace PlayerAttack

/// A heroine: the player, a story character or a rival. The player carries what her skin and her vehicle change in a
/// run; the unit factory fills that in and the run reads it.
class OurBoss : public OVCharacter {
public:
    static OurBoss* create() { return engine::create<OurBoss>(); }

    SkinStats skin;
    VehicleStats vehicle;

    /// From the hero template of its team and index.
    virtual void setStatAndAttacks(bool player);

    /// On foot, shots get the trail of her level, and a companion joins the ground attack.
    OVAttack* createAttack(int index) override;
    bool isSkillExecutable() const { return getActionStatus() != ActionStatus::Fighting && !isSkillRequestBlocked(); }
    /// The air attack, without cooldown or motion.
    void runSequenceAttack();

    /// A looping sound that ends with the action sequence.
    void setFightSoundEffect(engine::Audio::EffectId id) { m_fightSound = id; }
    void stopActionSequence(ActionStatus next = ActionStatus::None) override;
    void actionSequenceEnded() override;

private:
    void styleTrail(OVAttack& attack) const;
    void launch(OVAttack* attack);
    void stopFightSound();

    engine::Audio::EffectId m_fightSound = 0;
};
