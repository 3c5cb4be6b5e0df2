/*
 * Decides whether a tap becomes a jump, and which one. ourBossTouchJump first corrects the jump
 * count for early and late taps, then hands over to ourBossJump or, when both jumps are spent, to
 * the emergency jump in Rescues. The count rises with each jump and returns to zero on landing,
 * together with the flag for the air attack. Other systems call ourBossJump(false) for jumps that
 * the player did not ask for, which are left out of quests and statistics.
 */
#include "Scene/Run/Player/PlayerJumps.h"

#include "Scene/Run/RunSystems.h"

using Motion = OVCharacter::Motion;

namespace {

constexpr int kJumpsInARow = 2;
constexpr float kJumpHeight = 96;
/// This near to the ground she counts as standing on it.
constexpr float kGroundGrace = 40;
/// This far beyond a ledge she can still push off from it.
constexpr float kLedgeGrace = 50;
/// An early jump first sinks towards the ground, so that it goes no higher than one in time.
constexpr float kEarlyJumpDrop = 30;
constexpr float kHighestDropGround = 192;

} // namespace

int PlayerJumps::getJumpCount() const {
    // Until a count has been stored there is nothing to decrypt, and no jump has been made.
    return m_jumpCount.empty() ? 0 : UserData::decryptInteger(m_jumpCount);
}

void PlayerJumps::setJumpCount(int count) {
    m_jumpCount = UserData::encryptInteger(count);
}

bool PlayerJumps::spendAirAttack() {
    // The count is tested first, so asking before the second jump does not use up the attack.
    return getJumpCount() >= kJumpsInARow && !std::exchange(m_isAirAttackUsed, true);
}

bool PlayerJumps::outOfDoubleJumpMargin() const {
    // A jump lifts her by 96, and missing the ground by up to 40 is still allowed. With ground at
    // 200, a height of 60 reaches 156 and is too low; a height of 70 reaches 166 and is not.
    return player().getPositionY() + kJumpHeight - m_run.track.getGroundOrNextLedge(playerX()) < -kGroundGrace;
}

bool PlayerJumps::ourBossTouchJump() {
    const OurBoss& hero = player();
    const auto isNear = [&](Track::Height ground) {
        return ground && std::abs(hero.getPositionY() - *ground) <= kGroundGrace;
    };
    // Only while she is not rising: just after take-off she is still near the ground, and clearing
    // the count then would give her jumps without end.
    if (hero.body.speed.y <= 0 && isNear(m_run.track.getMapYWithX(playerX(), true))) {
        ourBossResetJumpCount();
        endTreadStreak();
    } else if (getJumpCount() == 0 &&
               !isNear(m_run.track.getMapYWithX(hero.getAttackableRect().minX() - kLedgeGrace))) {
        // The fall was her first jump.
        setJumpCount(1);
    }
    // Below the margin the emergency jump is not spent; ourBossJump then declines without jumping.
    if (getJumpCount() >= kJumpsInARow && !outOfDoubleJumpMargin())
        return m_run.rescues.runEmergencyJump();
    return ourBossJump(true);
}

bool PlayerJumps::ourBossJump(bool byTouch) {
    OurBoss& hero = player();
    // No jump is made here, yet the answer is true, because false is kept for spent jumps.
    if (hero.isDyingOrKnockedOut() || outOfDoubleJumpMargin() || m_run.flight.isFlying())
        return true;
    const int jumpsMade = getJumpCount();
    if (jumpsMade >= kJumpsInARow)
        return false;

    hero.stopActionSequence();
    playSound("doublejump-start");
    if (jumpsMade == 0)
        takeOff();
    else
        takeOffAgain();
    if (byTouch) {
        hud().addQuestValue(InGameQuestType::Jump, 1);
        userData().addBasicStat(1, BasicStat::Jumps);
    }
    if (byTouch && jumpsMade > 0) {
        hud().addQuestValue(InGameQuestType::DoubleJump, 1);
        userData().addBasicStat(1, BasicStat::DoubleJumps);
    }
    hero.body.isInAir = true;
    hero.body.speed.y = m_run.speed.getJumpSpeed();
    setJumpCount(jumpsMade + 1);
    return true;
}

void PlayerJumps::takeOff() const {
    OurBoss& hero = player();
    const Track::Height ground = m_run.track.getMapYWithX(playerX());
    // At 35 above the ground she drops 30 and starts from 5; at 20 above she stops at the ground
    // instead of sinking through it. Ground at 192 or higher causes no drop.
    if (ground && *ground < hero.getPositionY() && *ground < kHighestDropGround)
        hero.setPositionY(std::max(hero.getPositionY() - kEarlyJumpDrop, *ground));
    hero.runJointSpriteMotion(Motion::Jump);
    factory().runDustAction({playerX(), hero.getPositionY()}, DustType::Jump);
}

void PlayerJumps::takeOffAgain() const {
    OurBoss& hero = player();
    hero.runJointSpriteMotion(Motion::JumpDouble);
    factory().runDustAction({playerX() + 30, hero.getPositionY() + hero.getAttackableRect().size.height * 0.6f},
                            DustType::DoubleJump);
    m_run.camera.zoom();
}

void PlayerJumps::reachApex() const {
    OurBoss& hero = player();
    // An attack or a flight has its own motion, which the end of a jump must not replace.
    if (!hero.body.isInAir || hero.getActionStatus() == ActionStatus::Fighting || m_run.flight.isFlying())
        return;
    hero.stopActionSequence();
    hero.runJointSpriteMotion(Motion::JumpEnd);
}

void PlayerJumps::touchDown(engine::Point feet) const {
    factory().runDustAction({}, DustType::Running);
    factory().runDustAction(feet, DustType::Landing);
    endTreadStreak();
}

void PlayerJumps::endJump() {
    OurBoss& hero = player();
    m_run.zones.countLongJumpOnLanding();
    if (hero.getActionStatus() != ActionStatus::KnockedOut && !m_run.flight.isFlying()) {
        hero.runRunAnimation();
        hero.setActionStatus(ActionStatus::None);
    }
    // The reset would zero the vertical speed that runEmergencyEjection has just given her and cut
    // the ejection short.
    if (!m_run.rescues.isEjecting())
        ourBossResetAttackAndJump();
}

void PlayerJumps::endTreadStreak() const {
    hud().resetQuestValue(InGameQuestType::TreadInARow);
    m_run.score.counters().treadStreak = 0;
}

void PlayerJumps::ourBossResetJumpCount() {
    setJumpCount(0);
    m_isAirAttackUsed = false;
}

void PlayerJumps::ourBossResetAttackAndJump() {
    player().body.isInAir = false;
    player().body.speed.y = 0;
    ourBossResetJumpCount();
}

void PlayerJumps::resetOurBossPosition() {
    OurBoss& hero = player();
    ourBossResetAttackAndJump();
    hero.setActionStatus(ActionStatus::None);
    hero.body.speed = {};
    // Where there is no ground under her, the height falls back to -1.
    m_run.units.placeInWorld(hero, {playerX(), m_run.track.getMapYWithX(playerX(), true).value_or(-1)});
    hero.clearPreviousAttackableRect();
    hero.runRunAnimation();
    hero.stopActionSequence();
    hero.stopAllEffect();
}
