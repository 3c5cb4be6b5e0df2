/*
 * Sets the target to the followed node's position plus the offset; a height given before the first
 * step replaces the one captured there.
 */
#include "Base/Action/OVNodeFollowAction.h"

namespace ov {

void OVNodeFollowAction::setYPosition(float y) {
    m_fixedY = y;
    step(0);
}

void OVNodeFollowAction::step(float) {
    if (!m_followed || !getTarget())
        return;
    engine::Point position = m_followed->getPosition() + m_offset;
    if (m_fixHeight) {
        m_fixedY = m_fixedY.value_or(position.y);
        position.y = *m_fixedY;
    }
    getTarget()->setPosition(position);
}

} // namespace ov
