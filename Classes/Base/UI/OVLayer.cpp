#include "Base/UI/OVLayer.h"

#include "Base/Config/OVConfig.h"
#include "Base/Core/OVObjectManager.h"
#include "Base/UI/OVLayerModal.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"

#include <utility>

namespace ov {

using engine::Point;

namespace {

constexpr float kScrollSeconds = 0.2f;
constexpr int kScrollActionTag = 9000;
/// A fling carries on for this long at the average speed of its drag.
constexpr float kFlingMilliseconds = 150;
constexpr float kMaxFlingDistance = 400;
constexpr float kTopBounceDistance = 60;

float flingDistance(float travel, std::int64_t milliseconds) {
    if (milliseconds <= 0)
        return 0;
    const float speed = travel / static_cast<float>(milliseconds);
    return std::clamp(speed * kFlingMilliseconds, -kMaxFlingDistance, kMaxFlingDistance);
}

} // namespace

OVLayer::OVLayer() : m_viewport({}, engine::winSize()) {}

OVLayer* OVLayer::createScrolling(OVLayerScrollPolicy policy) {
    OVLayer* layer = create();
    layer->setIsViewportEnabled(true);
    layer->setScrollPolicy(policy);
    layer->setScrollFreedom(OVLayerScrollFreedom::Bounded);
    return layer;
}

bool OVLayer::initWithName(std::string_view name) {
    m_name = name;
    loadConfig();
    initMenu();
    return true;
}

void OVLayer::loadConfig() {
    bindSection("layer");
}

void OVLayer::bindSection(std::string_view group) {
    m_section = config().dictionaryForKey("%s.%s", group, m_name);
}

void OVLayer::initMenu() {
    setMenu(OVMenu::create());
    addChild(m_menu, m_menuZOrder);
}

void OVLayer::setMenu(OVMenu* menu) {
    m_menu = menu;
    if (menu && m_scrollPolicy != OVLayerScrollPolicy::None)
        menu->setSwallowTouchesEnabled(false);
    applyViewport();
}

void OVLayer::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    if (m_menu)
        m_menu->setTouchEnabled(enabled);
    for (engine::Layer* layer : m_linkedLayers)
        if (layer)
            layer->setTouchEnabled(enabled);
}

void OVLayer::linkTouch(engine::Layer* subLayer) {
    std::erase_if(m_linkedLayers, [](const engine::Layer* layer) { return !layer; });
    m_linkedLayers.emplace_back(subLayer);
}

void OVLayer::setInputEnabled(bool enabled) {
    setTouchEnabled(enabled);
    setKeypadEnabled(enabled);
}

void OVLayer::setViewport(const engine::Rect& viewport) {
    m_viewport = viewport;
    applyViewport();
}

void OVLayer::setIsViewportEnabled(bool enabled) {
    m_isViewportEnabled = enabled;
    applyViewport();
}

void OVLayer::applyViewport() {
    setClipRect(m_isViewportEnabled ? std::optional(m_viewport) : std::nullopt);
    if (m_menu) {
        m_menu->setViewport(m_viewport);
        m_menu->setIsViewportEnabled(m_isViewportEnabled);
    }
}

bool OVLayer::isContainsMenuItemInViewport(const engine::Node* item) const {
    const Point position = getPosition() + item->getPosition();
    const engine::Size size = item->getContentSize();
    return m_viewport.contains(position - Point(0, size.height)) &&
           m_viewport.contains(position + Point(size.width, 0));
}

void OVLayer::setScrollPolicy(OVLayerScrollPolicy policy) {
    m_scrollPolicy = policy;
    if (policy == OVLayerScrollPolicy::None)
        return;
    setTouchEnabled(true);
    if (m_menu)
        m_menu->setSwallowTouchesEnabled(false);
}

void OVLayer::setScrollSize(engine::Size size) {
    const float growth = size.height - getContentSize().height;
    setContentSize(size);
    setPositionY(engine::winSize().height - size.height);
    const auto raise = [growth](Node* node) { node->setPositionY(node->getPositionY() + growth); };
    for (Node* child : getChildren()) {
        if (child == m_menu)
            std::ranges::for_each(child->getChildren(), raise);
        else
            raise(child);
    }
}

void OVLayer::scroll(Point position, bool animated) {
    if (animated) {
        stopAllActions();
        runAction(engine::act::moveTo(kScrollSeconds, position)->setTag(kScrollActionTag));
    } else {
        // Moves add up, so a fling that is still running would carry the content away from here.
        stopActionByTag(kScrollActionTag);
        setPosition(position);
    }
    if (const auto onScroll = m_onScroll)
        onScroll(position);
}

void OVLayer::onEnter() {
    Layer::onEnter();
    OVObjectManager::sharedObjectManager()->addObject(this);
}

void OVLayer::onExit() {
    Layer::onExit();
    m_drag.reset();
    OVObjectManager::sharedObjectManager()->removeObject(this);
}

bool OVLayer::onTouchBegan(const engine::Touch& touch) {
    if (m_drag || (m_isViewportEnabled && !m_viewport.contains(touch.location)) || OVLayerModal::covers(*this))
        return false;
    m_drag = Drag{touch.id, touch.location, touch.location, engine::clock::milliseconds()};
    return true;
}

void OVLayer::onTouchMoved(const engine::Touch& touch) {
    if (!m_drag || m_drag->finger != touch.id)
        return;
    const Point movement = touch.location - std::exchange(m_drag->lastPoint, touch.location);
    m_drag->hasMoved = true;
    if (m_scrollPolicy == OVLayerScrollPolicy::None)
        return;
    const Point position = getPosition() + alongScrollAxes(movement);
    scroll(m_scrollFreedom == OVLayerScrollFreedom::Bounded ? keptInWindow(position) : position, false);
}

void OVLayer::onTouchEnded(const engine::Touch& touch) {
    if (!m_drag || m_drag->finger != touch.id)
        return;
    const Drag drag = *std::exchange(m_drag, std::nullopt);
    if (drag.hasMoved && m_scrollPolicy != OVLayerScrollPolicy::None)
        release(drag, touch.location);
}

void OVLayer::release(const Drag& drag, Point endPoint) {
    const std::int64_t elapsed = engine::clock::milliseconds() - drag.startMilliseconds;
    const Point travel = alongScrollAxes(endPoint - drag.startPoint);
    const Point position = getPosition() + Point(flingDistance(travel.x, elapsed), flingDistance(travel.y, elapsed));

    const float gapAbove = engine::winSize().height - (std::min(position.y, 0.f) + getContentSize().height);
    if (const auto onTopBounce = m_onTopBounce; onTopBounce && scrollsVertically() && gapAbove > kTopBounceDistance)
        onTopBounce();
    scroll(keptInWindow(position), true);
}

Point OVLayer::alongScrollAxes(Point movement) const {
    return {scrollsHorizontally() ? movement.x : 0, scrollsVertically() ? movement.y : 0};
}

// Content smaller than the window settles at the top left.
Point OVLayer::keptInWindow(Point position) const {
    const engine::Size window = engine::winSize();
    const engine::Size content = getContentSize();
    if (scrollsVertically())
        position.y = std::max(std::min(position.y, 0.f), window.height - content.height);
    if (scrollsHorizontally())
        position.x = std::min(std::max(position.x, window.width - content.width), 0.f);
    return position;
}

} // namespace ov
