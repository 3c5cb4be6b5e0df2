/*
 * Builds the scrolling nodes and the shade, and keeps the scroll position in one place, the
 * background node's x. The foreground node copies that position, so both always share the same
 * world coordinates. Clearing the contents, rewinding and resetting the shade are separate steps,
 * and none of them implies another.
 */
#include "Scene/Run/World/RunWorld.h"

#include "Base/UI/Boxes.h"
#include "Scene/Run/RunSystems.h"

namespace {

constexpr int kBackgroundZOrder = -200;
constexpr int kForegroundZOrder = 4;
constexpr std::uint8_t kShadeOpacity = 200;
constexpr float kShadeSeconds = 0.5f;

} // namespace

RunWorld::RunWorld(RunSystems& run)
    : RunSystem(run),
      m_shade(ov::nodeutil::getBoxSprite(2 * run::screenWidth(), 2 * run::screenWidth(), engine::kBlack, 0)),
      m_background(engine::Node::create()), m_foreground(engine::Node::create()) {
    m_shade->setAnchorPoint({0.5f, 0.5f});
    m_shade->setPosition(engine::winSize().center());
    run.scene.addChild(m_shade, kBackgroundZOrder);
    run.scene.addChild(m_background, kBackgroundZOrder);
    run.scene.addChild(m_foreground, kForegroundZOrder);
    for (auto& layer : m_depthLayers)
        layer = engine::Layer::create();
}

void RunWorld::scroll(float distance) {
    m_background->setPositionX(m_background->getPositionX() - distance);
    // Copied, not moved by the same distance, so that the two cannot drift apart.
    m_foreground->setPosition(m_background->getPosition());
}

void RunWorld::rewind() {
    m_background->setPosition({});
    m_foreground->setPosition({});
}

void RunWorld::setShaded(bool shaded) {
    // A fade still running would compete with the new one for the opacity.
    m_shade->stopAllActions();
    m_shade->runAction(engine::act::fadeTo(kShadeSeconds, shaded ? kShadeOpacity : 0));
}

void RunWorld::resetShade() {
    m_shade->stopAllActions();
    m_shade->setOpacity(0);
}

void RunWorld::clear() {
    for (engine::Layer* layer : m_depthLayers)
        layer->removeAllChildren();
    m_background->removeAllChildren();
    m_foreground->removeAllChildren();
}
