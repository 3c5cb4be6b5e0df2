/*
 * Carries each unit through one frame: it settles the vertical speed, steps along x, looks up the
 * ground there and decides between landing and falling. checkCharacterPosition leads, with
 * stepForward, touchGround and updateShadow as its stages. The calculation is done in world
 * coordinates, whereas our side's nodes move in the scrolling layer. It leans on two things left
 * by the frame before: lastWorldPosition, and a height exactly equal to the ground's for a unit
 * that stands.
 */
#include "Scene/Run/Units/UnitMotion.h"

#include "Scene/Run/RunSystems.h"

namespace {

/// A unit that comes down no further than this below a ledge still climbs onto it.
constexpr float kLedgeGrace = 25;
constexpr float kHeelLength = 10;
constexpr float kLostBodyHeights = 5;

constexpr float kBounceShare = 0.4f;
constexpr float kBounceLoss = 30;
constexpr float kWeakestBounce = 20;
constexpr float kSlideFriction = 1500;
constexpr float kSlowestSlide = 30;

} // namespace

// A second point, 10 behind the unit in its direction of travel, is tried too, so a unit whose
// centre has just passed a ledge still counts as standing. Heights up to 25 below the surface are
// accepted, heights above it are not.
bool UnitMotion::isCharacterOnTheGround(const OVCharacter& unit) const {
    const engine::Point at = m_run.units.worldPositionOf(unit);
    const auto standsAt = [&](float x) {
        const Track::Height ground = m_run.track.getMapYWithX(x);
        return ground && at.y >= *ground - kLedgeGrace && at.y <= *ground;
    };
    return at.y >= 0 && (standsAt(at.x) || standsAt(at.x + (unit.body.speed.x > 0 ? -kHeelLength : kHeelLength)));
}

bool UnitMotion::isInPit(const OVCharacter& unit) const {
    const engine::Point at = m_run.units.worldPositionOf(unit);
    return !isCharacterOnTheGround(unit) && at.y < m_run.track.getConnectedMapYWithX(at.x);
}

// With a height of 200, an upward speed of 300, gravity 1000 and half a second, this gives 200 +
// 150 - 125 = 225. Ground in the way is not considered.
float UnitMotion::predictHeight(const OVCharacter& unit, float seconds) const {
    return unit.getPositionY() + unit.body.speed.y * seconds - m_run.speed.getGravity() / 2 * seconds * seconds;
}

void UnitMotion::checkCharacterPosition(OVCharacter& unit, float dt) {
    // A hidden story character is waiting off stage, where gravity would otherwise drag it down.
    if (!unit.isVisible() && m_run.story.isPrince(unit))
        return;
    const bool isPlayer = &unit == &player();
    const engine::Point from = m_run.units.worldPositionOf(unit);
    if (isPlayer && m_run.scene.getState() == RunState::Intro) {
        showShadowInIntro(unit, m_run.track.getMapYWithX(from.x));
        return;
    }
    // A unit this deep is lost, and its fall is not carried on.
    if (from.y < -kLostBodyHeights * unit.getAttackableRect().size.height)
        return;

    // The world has scrolled under our side since the last frame, so what a unit stood on is looked up where it was.
    UnitBody& body = unit.body;
    // A position still at its default means that the unit has no earlier frame, so the present
    // place is used.
    const float lastX = body.lastWorldPosition == engine::Point() ? from.x : body.lastWorldPosition.x;
    const Track::Height groundBefore = m_run.track.getMapYWithX(lastX, isPlayer);
    // The exact comparison works because landing copies the ground's height into the position.
    // Over a gap there is no height and the result is false.
    const bool wasStanding = groundBefore == from.y;
    const bool wasRising = body.speed.y > 0;
    if (isPlayer && m_run.flight.isFlying())
        body.speed.y = HyperFlight::hoverSpeed(from.y, body.speed.y, dt);
    else if (!wasStanding)
        body.speed.y -= dt * m_run.speed.getGravity();

    engine::Point to{stepForward(unit, from.x, dt), from.y};
    const Track::Height ground = m_run.track.getMapYWithX(to.x, isPlayer);
    // A standing unit starts from the ground's height at its new x and so follows slopes up and
    // down. One in the air, or with no ground ahead, starts from its own height.
    to.y = (wasStanding ? ground.value_or(from.y) : from.y) + dt * body.speed.y;
    if (isPlayer && wasRising && body.speed.y <= 0)
        m_run.jumps.reachApex();

    // Landing needs ground under both the old and the new x, and a unit that was not too far below
    // the old surface. With ground at 100, a unit coming from 80 is lifted onto it, while one from
    // 70 goes on falling.
    const bool isOnGround =
        body.speed.y <= 0 && groundBefore && *groundBefore <= from.y + kLedgeGrace && ground && to.y <= *ground;
    if (isOnGround) {
        to.y = *ground;
        touchGround(unit, dt);
        if (isPlayer && !unit.isDead() && from.y > *groundBefore)
            m_run.jumps.touchDown(to);
        // Asked after touchGround, which may have turned the fall into a bounce; a unit thrown up
        // again stays in the air.
        if (body.isInAir && body.speed.y <= 0) {
            if (isPlayer)
                m_run.jumps.endJump();
            else
                body.isInAir = false;
        }
    }

    if (isPlayer)
        m_run.life.checkFall();
    updateShadow(unit, to, ground);
    // Not by way of the world position, whose rounding would make the player drift on the screen.
    unit.setPosition({unit.isOurSide() ? unit.getPositionX() + dt * body.speed.x : to.x, to.y});
    body.lastWorldPosition = to;
}

float UnitMotion::stepForward(OVCharacter& unit, float x, float dt) const {
    x += dt * unit.body.speed.x;
    if (!m_run.story.isCurrent(unit) || x >= playerX())
        return x;
    // A current story character that the player would overtake is held level with her and takes on
    // at least the run's speed, so it does not drop back in the next frame.
    unit.body.speed.x = std::max(unit.body.speed.x, m_run.speed.getCurrent());
    return playerX();
}

void UnitMotion::touchGround(OVCharacter& unit, float dt) const {
    engine::Point& speed = unit.body.speed;
    const bool isKnockedOut = unit.getActionStatus() == ActionStatus::KnockedOut;
    // A knocked out unit bounces: falling at 200 it rises at 200 * 0.4 - 30 = 50. Falling at 100
    // gives 10, below the weakest bounce, and it stops in both directions.
    speed.y = isKnockedOut ? -speed.y * kBounceShare - kBounceLoss : 0;
    if (isKnockedOut && speed.y < kWeakestBounce)
        speed = {};
    // The living player's forward speed is not braked by the ground.
    if (&unit == &player() && !unit.isDead())
        return;

    if (isKnockedOut || speed.x * signOf(unit.getViewSide()) < 0) {
        // Slides lose half their speed plus friction in each frame on the ground. At 400 and a
        // frame of 0.02 s this goes 170, 55, 0, and at 0 a knocked out unit ends its motion.
        const float slowed = std::abs(speed.x) / 2 - kSlideFriction * dt;
        speed.x = slowed < kSlowestSlide ? 0 : std::copysign(slowed, speed.x);
        if (isKnockedOut && speed.x == 0)
            unit.finishKnockedOutMotion();
    } else if (!m_run.story.isPrince(unit)) {
        // Brings a unit pushed forward back to its walking speed. Story characters are exempt,
        // since choosePace gives them speeds of its own.
        const float fastest = unit.getWalkSpeed() * m_run.speed.getScale();
        speed.x = std::copysign(std::min(std::abs(speed.x), fastest), speed.x);
    }
}

void UnitMotion::updateShadow(OVCharacter& unit, engine::Point at, Track::Height ground) const {
    const float reach = unit.getShadowWidth() / 2;
    // Both edges of the shadow need ground beneath them, or it would hang over a ledge.
    const bool isCast = unit.isVisible() && ground && *ground <= at.y && m_run.track.hasGroundAt(at.x - reach) &&
                        m_run.track.hasGroundAt(at.x + reach);
    unit.setShadowVisible(isCast);
    if (isCast)
        unit.setFloorNodePosition(*ground);
    else if (&unit == &player())
        // Her ring hides with her shadow.
        factory().setVisibleCircle(false);
}

void UnitMotion::showShadowInIntro(OVCharacter& unit, Track::Height ground) const {
    // While she makes her entrance any ground under her casts it, even at the very edge where the run's ground begins.
    unit.setShadowVisible(ground.has_value());
    if (ground)
        unit.setFloorNodePosition(*ground);
    else
        factory().setVisibleCircle(false);
}
