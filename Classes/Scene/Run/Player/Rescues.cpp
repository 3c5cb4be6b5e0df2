/*
 * Manages two rescues, the emergency jump and the emergency ejection, whose availability lives in
 * m_state. equip sets them up from what the player owns and her bonuses, and each use clears its
 * flag and takes the item from the store, unless the jump is one that regenerates. Both rescues
 * work through PlayerJumps by rewriting its jump count, and the ejection also through PlayerLife,
 * which takes the vehicle.
 */
#include "Scene/Run/Player/Rescues.h"

#include "Scene/Run/RunSystems.h"

namespace {

constexpr float kSuspensionSeconds = 1;
constexpr float kSecondsPerMinute = 60;
constexpr float kEjectionHeight = 150;
/// The player has no say for this share of the way up.
constexpr float kEjectionShare = 0.7f;

} // namespace

void Rescues::equip() {
    // Stats that regenerate the jump grant the first one too, even if the player owns none.
    m_state.hasJump = userData().getEmergencyJumpNumber() > 0 || m_run.bonuses.stats().emergencyJumpRegenFrequency > 0;
    m_state.hasEjection = player().isRiding() && userData().getEmergencyEjectionNumber() > 0;
    hud().setVisibleIcon(ItemIcon::EmergencyJump, m_state.hasJump);
    hud().setVisibleIcon(ItemIcon::EmergencyEjection, m_state.hasEjection);
}

void Rescues::setHasJump(bool hasJump, ItemMessage message) {
    m_state.hasJump = hasJump;
    factory().runItemEffectAction(ItemEffect::PickUp);
    hud().setVisibleIcon(ItemIcon::EmergencyJump, hasJump);
    hud().showMessage(message);
}

bool Rescues::runEmergencyJump() {
    if (m_run.jumps.getJumpCount() > 1 && m_state.hasJump && m_state.isJumpEnabled) {
        // With the count back at 1, ourBossJump below performs another second jump and raises it
        // to 2 again. If the condition fails, the count stays as it is and ourBossJump decides
        // alone.
        m_run.jumps.setJumpCount(1);
        setHasJump(false, ItemMessage::EmergencyJump);
        // A regenerating jump costs no store item; the time of use is noted instead.
        if (m_run.bonuses.stats().emergencyJumpRegenFrequency > 0)
            m_state.jumpUsedAt = stage().getStageTime();
        else
            m_run.bonuses.useStoreItem(StoreItem::EmergencyJump);
    }
    return m_run.jumps.ourBossJump(true);
}

void Rescues::regenerateEmergencyJump() {
    // jumpUsedAt is set only where the frequency is above 0, and the division below relies on
    // that. A frequency of 2 a minute brings the jump back after 30 s.
    if (m_state.hasJump || !m_state.jumpUsedAt)
        return;
    const float seconds = kSecondsPerMinute / m_run.bonuses.stats().emergencyJumpRegenFrequency;
    if (stage().getStageTime() - seconds > *m_state.jumpUsedAt)
        setHasJump(true, ItemMessage::EmergencyJumpRestored);
}

void Rescues::suspendEmergencyJump() {
    m_state.isJumpEnabled = false;
    // Cancels an enabler still waiting from an earlier brief suspension, which would otherwise end
    // this one too soon.
    m_run.scene.stopAction(m_state.jumpEnabler);
}

void Rescues::suspendEmergencyJumpBriefly() {
    suspendEmergencyJump();
    m_state.jumpEnabler = after(kSuspensionSeconds, [this] { setEmergencyJumpEnabled(); });
}

void Rescues::runEmergencyEjection() {
    OurBoss& hero = player();
    // Comes first because losing the vehicle changes the speed and makes a jump of its own; the
    // vertical speed and jump count set below must replace those.
    m_run.life.makeOurBossDied(false, OVCharacter::Motion::None);
    m_run.speed.updateScale();

    // By the gravity of a second from now, in case the speed steps up on the way.
    const float metresSoon = m_run.score.getMetres() + m_run.speed.getTarget() / run::kPointsPerMetre;
    const float gravity = RunSpeed::gravityAtScale(m_run.speed.getDefaultSpeedAt(metresSoon) / run::kReferenceSpeed);
    // The speed that just reaches height 150 under this gravity. From -160 with a gravity of 1000
    // the climb is 310, so the speed is about 787 and the top comes after 0.79 s; the ejection
    // ends at 0.7 of that, about 0.55 s.
    hero.body.speed.y = std::sqrt(std::max(kEjectionHeight - hero.getPositionY(), 0.f) * 2 * gravity);
    m_run.jumps.setJumpCount(0);
    hero.runJointSpriteMotion(OVCharacter::Motion::Jump);
    m_state.isEjecting = true;
    m_state.hasEjection = false;
    after(hero.body.speed.y / gravity * kEjectionShare, [this] { endEmergencyEjection(); });

    m_run.bonuses.useStoreItem(StoreItem::EmergencyEjection);
    hud().showMessage(ItemMessage::EmergencyEjection);
    suspendEmergencyJumpBriefly();
}

void Rescues::endEmergencyEjection() {
    // From here she is in an ordinary jump, and endJump may reset her again when she lands.
    player().body.isInAir = true;
    m_state.isEjecting = false;
}
