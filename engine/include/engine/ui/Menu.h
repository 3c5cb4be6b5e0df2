#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {

/// A layer of buttons at the origin of its parent. It claims and swallows a touch that lands on a visible, enabled
/// item, keeps the item under the finger pressed, and activates it when the finger lifts. One finger at a time.
class Menu : public Layer {
public:
    /// Ahead of plain layers.
    static constexpr int kTouchPriority = -128;

    Menu();
    static Menu* create() { return engine::create<Menu>(); }

    /// The topmost visible, enabled item at a point of the window.
    MenuItem* itemAt(Point location) const;

    /// Also lets go of a pressed item.
    void setTouchEnabled(bool enabled) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

protected:
    /// A touch can outlast its tracking, when touch handling was switched off and on in between.
    bool isTracking() const { return m_finger.has_value(); }
    bool isTracking(const Touch& touch) const { return m_finger == touch.id; }

    /// Stops tracking, releases the pressed item without activating it, and returns it (null when there is none).
    Ref<MenuItem> endTracking();

    void detachChild(Node* child, bool cleanup) override;

private:
    void press(MenuItem* item);

    Ref<MenuItem> m_pressed;
    std::optional<int> m_finger;
};

} // namespace engine
