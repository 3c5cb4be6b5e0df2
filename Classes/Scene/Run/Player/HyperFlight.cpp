/*
 * Runs a flight from take-off to landing. runHyperFlight fixes the goal and duration,
 * prepareLanding lays track and shifts the goal, and takeOff sets the scrolling speed and the
 * effects; advance then counts m_secondsLeft down and calls endHyperFlight. That one field decides
 * whether she is flying, so the order in which it is set and cleared matters to the jumps and to
 * diverted flights.
 */
#include "Scene/Run/Player/HyperFlight.h"

#include "Scene/Run/RunSystems.h"

namespace {

constexpr float kItemFlightSeconds = 3;
constexpr float kExtraSpeed = 350;
constexpr float kInvincibleAfterSeconds = 1;

constexpr float kCruisingHeight = 130;
constexpr float kHoverBand = 20;
constexpr float kClimbSpeed = 200;
constexpr float kHoverAcceleration = 200;
constexpr float kFastestHover = 100;

constexpr float kTrackBeyondGoal = 500;
/// Of the closing jump, at speed scale 1.
constexpr float kJumpSeconds = 0.8f;
constexpr float kLandingInset = 40;

constexpr float kWakeAhead = 140;
constexpr float kClearedScreens = 1.5f;
constexpr int kTrailZOrder = 4;

} // namespace

// Further than 20 from cruising height the speed is a fixed 200 towards it; within the band it
// only accelerates towards it, which makes her swing. At height 100 the result is 200; at height
// 140 with speed 50 and dt 0.1 it is 50 - 20 = 30.
float HyperFlight::hoverSpeed(float height, float speed, float dt) {
    const float towardsCruise = height > kCruisingHeight ? -1 : 1;
    if (std::abs(height - kCruisingHeight) > kHoverBand)
        return towardsCruise * kClimbSpeed;
    return std::clamp(speed + towardsCruise * kHoverAcceleration * dt, -kFastestHover, kFastestHover);
}

void HyperFlight::createTrail() {
    m_trail = engine::ParticleSystem::create("effect-feather.json");
    m_trail->stopSystem();
    m_run.scene.addChild(m_trail, kTrailZOrder);
}

void HyperFlight::runItemFlight() {
    runHyperFlight(std::nullopt, kItemFlightSeconds);
}

void HyperFlight::divertTo(float targetX, float seconds) {
    // The distance flown so far is added now, because the new flight overwrites hyperFlightStart.
    // Clearing the time then keeps runHyperFlight from returning early as already flying.
    if (isFlying())
        countDistance();
    m_secondsLeft = 0;
    runHyperFlight(targetX, seconds);
}

bool HyperFlight::runHyperFlight(std::optional<float> targetX, float seconds) {
    m_run.hazard.stopRandomAttack();
    if (isFlying())
        return true;
    if (!targetX) {
        // Bonuses lengthen only a flight without a goal; a given goal keeps its given time. With a
        // target speed of 400 and 3 s in all, she goes (400 + 350) * 3 = 2250 points.
        seconds += m_run.bonuses.ridden().hyperFlightBonus + m_run.bonuses.stats().hyperFlightBonus;
        targetX = playerX() + (m_run.speed.getTarget() + kExtraSpeed) * seconds;
    }
    if (seconds <= 0)
        return false;
    // Both values are set before any track is laid, since a story flight started from there sets
    // its own and must not be overwritten afterwards.
    m_run.score.counters().hyperFlightStart = playerX();
    m_secondsLeft = seconds;

    if (!m_run.story.isPrincePhase()) {
        targetX = prepareLanding(*targetX);
        // The new track may hold a story zone, which has sent her on a flight of its own.
        if (m_run.story.isPrincePhase())
            return true;
    }
    takeOff(*targetX, seconds);
    return false;
}

float HyperFlight::prepareLanding(float targetX) const {
    // Old track beyond the goal goes first, and new track is laid 500 past it, so that there is
    // something on which to look for a landing.
    m_run.track.removeMapTileAfterX(targetX);
    m_run.generator.extendTo(targetX + kTrackBeyondGoal);
    const float speed = m_run.speed.getDefaultSpeedAt(targetX / run::kPointsPerMetre);
    // The closing jump gets shorter in time as the speed scale grows: at four times the reference
    // speed it takes 0.8 / 2 = 0.4 s. The flight ends that jump's length before the landing place,
    // plus 40 points to come down inside its edge.
    const float jumpLength = speed * kJumpSeconds / std::sqrt(speed / run::kReferenceSpeed);
    return m_run.track.getHyperFlightLandingWithX(targetX) - jumpLength + kLandingInset;
}

void HyperFlight::takeOff(float targetX, float seconds) {
    OurBoss& hero = player();
    // The world covers the remaining distance in exactly the given time: 1500 points in 3 s need a
    // speed of 500. A goal already behind her gives 0 rather than scrolling backwards.
    m_run.speed.setBGSpeedTemporally(std::max(targetX - playerX(), 0.f) / seconds, seconds,
                                     m_run.speed.getAcceleration());
    hero.body.pendingSpeedY.reset();
    hero.stopActionSequence();
    hero.runJointSpriteMotion(OVCharacter::Motion::Fly);
    // The extra second covers the jump that follows the flight.
    hero.runInvincible(seconds + kInvincibleAfterSeconds);
    m_run.camera.beginFlight();

    m_trail->setPosition({RunCamera::flightX() - 15, hero.getAttackableRect().size.height / 2 + kCruisingHeight});
    m_trail->resetSystem();
    factory().runItemEffectAction(ItemEffect::HyperFlight, seconds);
    hud().addQuestValue(InGameQuestType::HyperFlight, 1);
    m_run.rescues.suspendEmergencyJump();
    m_run.zones.cancelLongJump();
}

void HyperFlight::advance(float dt) {
    if (!isFlying())
        return;
    m_secondsLeft -= dt;
    if (m_secondsLeft <= 0)
        endHyperFlight();
}

void HyperFlight::countDistance() const {
    RunChallengeCounters& counters = m_run.score.counters();
    counters.hyperFlightDistance += playerX() - counters.hyperFlightStart;
}

void HyperFlight::endHyperFlight() {
    // Must come first: ourBossJump does nothing while isFlying() holds, and this may be called
    // with time left. The jump count is cleared for the same jump, which would be refused if both
    // were spent.
    m_secondsLeft = 0;
    countDistance();
    m_run.jumps.ourBossResetJumpCount();
    m_run.jumps.ourBossJump(false);
    m_run.camera.zoom();
    m_trail->stopSystem();
    m_run.camera.endFlight();

    // She lands on an empty field.
    for (OVCharacter* enemy : m_run.units.getEnemies()) {
        const float screens = m_run.world.toLayer(enemy->getPosition()).x / run::screenWidth();
        if (!isFoe(*enemy) || screens > kClearedScreens)
            continue;
        // Foes up to one screen along are destroyed and scored. Those between 1 and 1.5 screens,
        // not yet in view, vanish without score, and those further on stay.
        if (screens > 1) {
            enemy->setHP(0);
            enemy->setInvisible();
        } else {
            destroy(*enemy);
        }
    }
    m_run.camera.shake(2);
    m_run.rescues.suspendEmergencyJumpBriefly();
}

void HyperFlight::destroyPassedEnemies() const {
    for (OVCharacter* enemy : m_run.units.getEnemies()) {
        if (!isFoe(*enemy) || enemy->getPositionX() > playerX() + kWakeAhead)
            continue;
        m_run.camera.shake(2);
        playSound("attack-7-contact");
        destroy(*enemy);
    }
}

bool HyperFlight::isFoe(const OVCharacter& unit) const {
    return !unit.isDead() && !m_run.story.isPrince(unit);
}

void HyperFlight::destroy(OVCharacter& enemy) const {
    enemy.setHP(0);
    enemy.body.speed = {};
    m_run.scene.setCoinPattern(&enemy, false);
    // Scores the enemy's full health, whatever was left of it.
    m_run.score.addUnitScore(enemy, enemy.getMaxHP());
    m_run.score.countKill(enemy);
}

void HyperFlight::reset() {
    m_secondsLeft = 0;
    // The trail does not exist until createTrail has run.
    if (m_trail)
        m_trail->stopSystem();
}
