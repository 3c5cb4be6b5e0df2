#include "engine/actions/Follow.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {

/// A world smaller than the window is shown centred.
void meetIfCrossed(float& low, float& high) {
    if (high < low)
        low = high = (low + high) / 2;
}

/// Unlike std::clamp it accepts limits that a subclass has let cross.
float limit(float value, float low, float high) {
    return std::clamp(value, std::min(low, high), std::max(low, high));
}

} // namespace

Follow::Follow(Node* followed, Rect boundary)
    : m_followed(followed), m_screenSize(winSize()), m_screenOffset(m_screenSize.center()),
      m_hasBoundary(boundary != Rect()) {
    if (!m_hasBoundary)
        return;
    m_limits = {m_screenSize.width - boundary.maxX(), -boundary.minX(), m_screenSize.height - boundary.maxY(),
                -boundary.minY()};
    meetIfCrossed(m_limits.left, m_limits.right);
    meetIfCrossed(m_limits.bottom, m_limits.top);
}

void Follow::step(float) {
    if (!m_followed)
        return;
    Point position = m_screenOffset - m_followed->getPosition();
    if (m_hasBoundary)
        position = {limit(position.x, m_limits.left, m_limits.right), limit(position.y, m_limits.bottom, m_limits.top)};
    getTarget()->setPosition(position);
}

} // namespace engine
