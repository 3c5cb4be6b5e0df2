#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace engine {

/// A node the size of the window that can take touches and the back key while it is in a running scene. It is placed
/// by its bottom left corner and scales about its centre.
class Layer : public Node {
public:
    Layer();
    ~Layer() override;
    static Layer* create() { return engine::create<Layer>(); }

    bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setTouchEnabled(bool enabled);

    TouchMode getTouchMode() const { return m_touchMode; }
    void setTouchMode(TouchMode mode);

    int getTouchPriority() const { return m_touchPriority; }
    void setTouchPriority(int priority);

    bool isKeypadEnabled() const { return m_keypadEnabled; }
    virtual void setKeypadEnabled(bool enabled);

    /// Returns whether the layer claims the touch; an observing layer's answer is not used.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}

    /// Every layer whose keypad is on hears the back key.
    virtual void keyBackClicked() {}

    void onEnter() override;
    void onExit() override;

private:
    void setOnStage(bool onStage);
    void updateTouchListening();
    void updateKeyListening();

    TouchMode m_touchMode = TouchMode::Observe;
    int m_touchPriority = 0;
    bool m_touchEnabled = false;
    bool m_keypadEnabled = false;
    bool m_onStage = false;
};

} // namespace engine
