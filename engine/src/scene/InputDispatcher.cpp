/*
 * Routes touches and the back key to listening layers. The layers that accept a finger at its
 * start become its audience, and its later events go to them alone. The audience is held weakly,
 * so a finger does not keep a closed layer alive. Handlers run over copies, because they may
 * change the listeners and fingers.
 */
#include "scene/InputDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

// The listener lists hold bare pointers; these references keep every layer alive until the event
// has been handed round.
std::vector<Ref<Layer>> held(const std::vector<Layer*>& layers) {
    return {layers.begin(), layers.end()};
}

bool takesTouches(const Layer& layer) {
    return layer.isRunning() && layer.isTouchEnabled();
}

} // namespace

InputDispatcher& InputDispatcher::instance() {
    static auto* dispatcher = new InputDispatcher;
    return *dispatcher;
}

void InputDispatcher::listenToTouches(Layer& layer, bool listens) {
    std::erase(m_touchListeners, &layer);
    if (!listens)
        return;
    // False sorts before true, so observers come last; within each group the lower priority number
    // is asked first. The insertion goes before equals: among -1, 0, 0 a new 0 takes index 1. The
    // search needs a sorted list, so a layer whose mode or priority changes must be listed again.
    const auto rank = [](const Layer* each) {
        return std::pair(each->getTouchMode() == TouchMode::Observe, each->getTouchPriority());
    };
    m_touchListeners.insert(std::ranges::lower_bound(m_touchListeners, rank(&layer), {}, rank), &layer);
}

void InputDispatcher::listenToKeys(Layer& layer, bool listens) {
    std::erase(m_keyListeners, &layer);
    if (listens)
        m_keyListeners.insert(m_keyListeners.begin(), &layer);
}

std::vector<InputDispatcher::Finger>::iterator InputDispatcher::findFinger(int id) {
    return std::ranges::find(m_fingers, id, [](const Finger& finger) { return finger.touch.id; });
}

void InputDispatcher::touchBegan(const Touch& touch) {
    touchCancelled(touch); // In case the host lost this finger's end.
    Finger finger{touch, {}};
    for (const Ref<Layer>& layer : held(m_touchListeners)) {
        if (!takesTouches(*layer))
            continue;
        // Read before the handler runs, as the handler may change it. What an observer returns is
        // ignored, and a swallowed touch never reaches the listeners further down.
        const TouchMode mode = layer->getTouchMode();
        if (!layer->onTouchBegan(touch) && mode != TouchMode::Observe)
            continue;
        finger.audience.emplace_back(layer);
        if (mode == TouchMode::ClaimAndSwallow)
            break;
    }
    m_fingers.push_back(std::move(finger));
}

void InputDispatcher::touchMoved(const Touch& touch) {
    const auto finger = findFinger(touch.id);
    if (finger == m_fingers.end())
        return;
    finger->touch = touch;
    // The audience is copied because a handler may add or end fingers, which invalidates `finger`.
    for (const WeakRef<Layer>& member : std::vector(finger->audience))
        if (const Ref<Layer> layer = member.get(); layer && takesTouches(*layer))
            layer->onTouchMoved(touch);
}

void InputDispatcher::finishTouch(const Touch& touch, bool lifted) {
    const auto finger = findFinger(touch.id);
    if (finger == m_fingers.end())
        return;
    // The finger is forgotten before any handler runs, so a cancel made from a handler finds
    // nothing and no layer is told twice.
    const auto audience = std::move(finger->audience);
    m_fingers.erase(finger);
    for (const WeakRef<Layer>& member : audience) {
        const Ref<Layer> layer = member.get();
        if (!layer || !layer->isRunning())
            continue;
        // A layer that still runs but has touches switched off gets a cancel even when the finger
        // was lifted.
        if (lifted && layer->isTouchEnabled())
            layer->onTouchEnded(touch);
        else
            layer->onTouchCancelled(touch);
    }
}

void InputDispatcher::cancelAllTouches() {
    // A copy is passed because the finger that owns the touch is erased while the argument is
    // still in use.
    while (!m_fingers.empty())
        touchCancelled(Touch(m_fingers.back().touch));
}

void InputDispatcher::backKey() {
    for (const Ref<Layer>& layer : held(m_keyListeners))
        if (layer->isRunning() && layer->isKeypadEnabled())
            layer->keyBackClicked();
}

} // namespace engine
