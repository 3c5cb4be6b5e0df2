/*
 * Decides what a blow or a fall costs the player and carries it out. checkFall and checkPit watch
 * her height and lead to dieInPit or, for a rider who has one, to the emergency ejection.
 * makeOurBossDied is where these and other deaths meet: it either takes the vehicle and lets her
 * run on, or calls die, which stops the world and schedules the end of the game.
 */
#include "Scene/Run/Player/PlayerLife.h"

#include "Scene/Run/RunSystems.h"

using Motion = OVCharacter::Motion;

namespace {

constexpr float kRecoverySeconds = 1;
constexpr float kDeathSeconds = 0.5f;

} // namespace

void PlayerLife::grantProtections(int count) {
    m_state.protections += count;
    if (m_state.protections > 0)
        hud().initVehicleEffectWithValue(m_state.protections);
}

bool PlayerLife::spendProtection(float flashSeconds) {
    if (m_state.protections <= 0)
        return false;
    // Lowered before the display below, which shows how many are left.
    --m_state.protections;
    m_run.camera.shake(2);
    hud().showVehicleEffectSpot(m_run.world.toWindow(m_run.units.worldPositionOf(player())), m_state.protections);
    factory().runItemEffectAction(ItemEffect::PickUp, flashSeconds);
    return true;
}

void PlayerLife::grantPhoenix() {
    m_state.hasPhoenix = true;
    factory().runItemEffectAction(ItemEffect::Phoenix);
    hud().showMessage(ItemMessage::Phoenix);
}

void PlayerLife::spendPhoenix() {
    m_state.hasPhoenix = false;
    factory().finishItemEffectAction(ItemEffect::Phoenix);
    factory().runItemEffectAction(ItemEffect::PickUp);
    player().runInvincible(kRecoverySeconds);
    ++m_run.score.counters().phoenixSaves;
}

void PlayerLife::checkFall() {
    const OurBoss& hero = player();
    // With her quest completed she is about to be flown to a story zone.
    if (hero.isDead() || hero.isRiding() || m_run.rescues.isEjecting() || !m_run.jumps.outOfDoubleJumpMargin() ||
        hud().isQuestCompleted())
        return;
    engine::log("die @line 3283,  odPosY:%d, max_y: %d, height: %d", static_cast<int>(hero.getPositionY()),
                static_cast<int>(m_run.track.getGroundOrNextLedge(playerX())),
                static_cast<int>(hero.getAttackableRect().size.height));
    dieInPit(Motion::FallFront);
}

void PlayerLife::checkPit() {
    const OurBoss& hero = player();
    // Twice her own height below zero: with a height of 80, nothing happens until she is under
    // -160.
    if (hero.isDead() || m_run.rescues.isEjecting() || hero.getPositionY() >= -2 * hero.getAttackableRect().size.height)
        return;
    if (hero.isRiding() && m_run.rescues.hasEmergencyEjection()) {
        m_run.rescues.runEmergencyEjection();
    } else {
        engine::log("die for  checkCollision");
        dieInPit(Motion::None);
    }
}

void PlayerLife::dieInPit(Motion motion) {
    const bool isLongJump = m_run.zones[SpecialZone::LongJump].contains(playerX());
    // Recorded before she dies, while her position still tells whether the pit belongs to a long
    // jump.
    factory().lastDeathReason = isLongJump ? DeathReason::LongJumpPit : DeathReason::Pit;
    makeOurBossDied(true, motion);
}

void PlayerLife::makeOurBossDied(bool fatal, Motion motion) {
    if (player().isRiding()) {
        const RunStats& stats = m_run.bonuses.stats();
        // With the vehicle go the protections beyond those her stats grant: of 3 with a
        // collisionProtectCount of 1, 1 is left. The minimum never adds any.
        m_state.protections = std::min(m_state.protections, stats.collisionProtectCount);
        hud().setVehicleEffectValue(m_state.protections);
        hud().setBaseCombo(stats.baseCombo);
    }
    // Losing the vehicle leaves isDying unset, so a later blow can still kill her. Once it is set,
    // further blows do not run die again, which would schedule gameLose twice.
    if (player().isRiding() && !fatal)
        loseVehicle();
    else if (!std::exchange(m_state.isDying, true))
        die(motion);
    factory().setVisibleRunningDust(false);
    factory().setVisibleCircle(false);
}

void PlayerLife::wreckVehicle() const {
    factory().runDieAction(m_run.units.worldPositionOf(player()), DieType::Puff, ViewSide::Right);
    m_run.score.settleVehicle();
}

void PlayerLife::loseVehicle() {
    OurBoss& hero = player();
    wreckVehicle();
    hero.runInvincible(kRecoverySeconds);
    hero.endRiding();
    // Cleared before the jump, so that she is thrown off the vehicle even if both jumps were
    // spent. The jump is not by touch and so counts for no quest.
    m_run.jumps.ourBossResetJumpCount();
    m_run.jumps.ourBossJump(false);
    hud().setVisibleIcon(ItemIcon::EmergencyEjection, false);
    m_run.speed.jumpTo(m_run.speed.getDefaultSpeedAt(m_run.score.getMetres()));
    m_run.bonuses.dismount();
    factory().setParentOfCircle(&hero);
}

void PlayerLife::die(Motion motion) {
    OurBoss& hero = player();
    hud().stopCountingQuestValue();
    // A rider who dies reaches this without loseVehicle, so the vehicle is wrecked and settled a
    // few lines further on.
    m_run.score.recordComboBreak();
    if (hero.isRiding())
        wreckVehicle();
    userData().setBasicStat(static_cast<int>(stage().getStageTime()), BasicStat::ElapsedSeconds);

    // Read before the target becomes 0, since the braking depends on it. Slowing at twice the
    // speed stops the world in half a second, 600 / 1200 = 0.5, which is also the delay before
    // gameLose.
    const float speed = m_run.speed.getCurrent();
    m_run.speed.setTarget(0);
    m_run.speed.setBGSpeedTemporally(speed, 0, 2 * speed);
    hero.setHP(0);
    m_run.jumps.ourBossResetAttackAndJump();
    hero.runKnockedOutMotion(motion);
    after(kDeathSeconds, [this] { m_run.gameOver.gameLose(); });
    factory().finishAllItemEffectAction();
}
