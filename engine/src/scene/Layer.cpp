/*
 * Ties a node to the input dispatcher. Touches and keys are each listened to only while the layer
 * is on stage and that kind is enabled. The setters and setOnStage store their state first, then
 * the update methods pass the combined result on, so a layer can be configured before it enters.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"
#include "scene/InputDispatcher.h"

namespace engine {

Layer::Layer() {
    // The position names the corner, while scale and rotation still pivot on the middle.
    setPositionedByCorner(true);
    Node::setAnchorPoint({0.5f, 0.5f});
    Node::setContentSize(winSize());
}

Layer::~Layer() {
    // Done whatever the flags say, so that the dispatcher is not left listening for a destroyed
    // layer.
    InputDispatcher::instance().listenToTouches(*this, false);
    InputDispatcher::instance().listenToKeys(*this, false);
}

void Layer::setTouchEnabled(bool enabled) {
    if (std::exchange(m_touchEnabled, enabled) != enabled)
        updateTouchListening();
}

void Layer::setTouchMode(TouchMode mode) {
    if (std::exchange(m_touchMode, mode) != mode)
        updateTouchListening();
}

void Layer::setTouchPriority(int priority) {
    if (std::exchange(m_touchPriority, priority) != priority)
        updateTouchListening();
}

void Layer::setKeypadEnabled(bool enabled) {
    if (std::exchange(m_keypadEnabled, enabled) != enabled)
        updateKeyListening();
}

void Layer::onEnter() {
    // Before the children, so that they listen later and are therefore asked first.
    setOnStage(true);
    Node::onEnter();
}

void Layer::onExit() {
    setOnStage(false);
    Node::onExit();
}

void Layer::setOnStage(bool onStage) {
    m_onStage = onStage;
    updateTouchListening();
    updateKeyListening();
}

void Layer::updateTouchListening() {
    InputDispatcher::instance().listenToTouches(*this, m_onStage && m_touchEnabled);
}

void Layer::updateKeyListening() {
    InputDispatcher::instance().listenToKeys(*this, m_onStage && m_keypadEnabled);
}

} // namespace engine
