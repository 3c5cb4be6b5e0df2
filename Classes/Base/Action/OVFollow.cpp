/*
 * Frames the run by advancing four Glides each step: the view rate, the inverse zoom and the
 * world's two edges. frameView then turns them into the inherited limits and screen offset, and
 * this must come before Follow::step, or the picture would be placed with the last frame's
 * framing. The change methods only set the Glides, so their effect shows at the next step.
 */
#include "Base/Action/OVFollow.h"

namespace ov {

namespace {

constexpr float kHeightRate = 0.635f;

} // namespace

void OVFollow::Glide::changeOver(float target, float seconds) {
    if (target != value)
        start(target, target, seconds);
}

void OVFollow::Glide::start(float toWaypoint, float toFinalValue, float seconds) {
    // A speed of 0 marks a Glide at rest, so a change without time or distance must jump.
    // Otherwise, from 0 with waypoint 100, final value 500 and 2 seconds, it moves at 50 per
    // second and leaps from 100 to 500.
    if (seconds <= 0 || toWaypoint == value)
        jumpTo(toFinalValue);
    else
        *this = {value, (toWaypoint - value) / seconds, toWaypoint, toFinalValue};
}

void OVFollow::Glide::advance(float dt) {
    if (speed == 0)
        return;
    value += speed * dt;
    if (speed > 0 ? value >= waypoint : value <= waypoint)
        jumpTo(finalValue);
}

OVFollow::OVFollow(engine::Node* followed, engine::Rect boundary, float viewRate)
    : Follow(followed, boundary), m_viewRate{viewRate}, m_worldLeft{boundary.minX()}, m_worldRight{boundary.maxX()} {
    frameView();
}

void OVFollow::changeViewRateWithConstantSpeed(float rate, float ratePerSecond) {
    // The caller gives only the size of the speed; its sign comes from the direction, so 0.5 to
    // 0.3 at 0.1 runs at -0.1.
    if (rate != m_viewRate.value)
        m_viewRate = {m_viewRate.value, std::copysign(ratePerSecond, rate - m_viewRate.value), rate, rate};
}

void OVFollow::changeBoundary(float left, float right, float seconds, float speed) {
    if (left >= right)
        return;
    const bool isGradual = seconds != 0 && m_followed;
    const float screenLeft = isGradual ? m_followed->getPositionX() - m_screenOffset.x : 0;
    const float reach = speed * seconds / m_inverseZoom.value;

    // Only an edge that moves outward while it holds the camera back glides. With the edge at
    // 1000, the unheld screen's left at 900, a reach of 200 and a new edge at 0, it glides to 700
    // and then jumps to 0.
    if (isGradual && left < m_worldLeft.value && m_worldLeft.value > screenLeft)
        m_worldLeft.start(std::max(screenLeft - reach, left), left, seconds);
    else
        m_worldLeft.jumpTo(left);

    if (isGradual && right > m_worldRight.value && screenLeft > m_worldRight.value - visibleWidth())
        m_worldRight.start(std::min(screenLeft + reach + visibleWidth(), right), right, seconds);
    else
        m_worldRight.jumpTo(right);
}

void OVFollow::step(float dt) {
    for (Glide* glide : {&m_viewRate, &m_worldLeft, &m_worldRight, &m_inverseZoom})
        glide->advance(dt);
    frameView();
    Follow::step(dt);
}

void OVFollow::frameView() {
    // These bound the target's position, which runs opposite to the camera: 800 visible and a
    // right edge at 3000 give -2200. The minimum keeps a world narrower than the view from giving
    // a positive limit.
    m_limits.left = std::min(0.f, visibleWidth() - m_worldRight.value);
    m_limits.right = -m_worldLeft.value;
    m_screenOffset = {visibleWidth() * m_viewRate.value, m_screenSize.height * m_inverseZoom.value * kHeightRate};
}

} // namespace ov
