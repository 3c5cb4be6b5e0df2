#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// Hands touches and the back key to the layers that listen; TouchMode gives the rules. Handlers may open, close and
/// switch layers freely, since each event goes to the listeners as they were when it arrived.
class InputDispatcher {
public:
    static InputDispatcher& instance();

    /// Listening again moves a layer ahead of its equals.
    void listenToTouches(Layer& layer, bool listens);
    void listenToKeys(Layer& layer, bool listens);

    void touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch) { finishTouch(touch, true); }
    void touchCancelled(const Touch& touch) { finishTouch(touch, false); }
    void cancelAllTouches();

    void backKey();

private:
    struct Finger {
        Touch touch;
        std::vector<WeakRef<Layer>> audience;
    };

    std::vector<Finger>::iterator findFinger(int id);
    void finishTouch(const Touch& touch, bool lifted);

    std::vector<Layer*> m_touchListeners; ///< In the order in which they are asked.
    std::vector<Layer*> m_keyListeners;
    std::vector<Finger> m_fingers;
};

} // namespace engine
