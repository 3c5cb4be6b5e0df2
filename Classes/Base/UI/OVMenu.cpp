#include "Base/UI/OVMenu.h"

#include "Base/UI/OVLayerModal.h"
#include "engine/scene/Director.h"

namespace ov {

namespace {

constexpr float kDragDistance = 20;

} // namespace

OVMenu::OVMenu() : m_viewport({}, engine::winSize()) {}

void OVMenu::setSwallowTouchesEnabled(bool swallow) {
    if (swallow != getSwallowTouchesEnabled())
        setTouchMode(swallow ? engine::TouchMode::ClaimAndSwallow : engine::TouchMode::Claim);
}

bool OVMenu::onTouchBegan(const engine::Touch& touch) {
    if ((m_isViewportEnabled && !m_viewport.contains(touch.location)) || OVLayerModal::covers(*this))
        return false;
    if (!Menu::onTouchBegan(touch))
        return false;
    m_touchDownPoint = touch.location;
    return true;
}

void OVMenu::onTouchEnded(const engine::Touch& touch) {
    const engine::Point travel = touch.location - m_touchDownPoint;
    const bool isTap = std::abs(travel.x) < kDragDistance && std::abs(travel.y) < kDragDistance;
    if (isTap || getSwallowTouchesEnabled())
        Menu::onTouchEnded(touch);
    else
        Menu::onTouchCancelled(touch);
}

} // namespace ov
