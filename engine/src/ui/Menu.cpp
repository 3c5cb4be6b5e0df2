/*
 * Follows a single finger across the menu's items. A touch is claimed only when it starts on a
 * usable item; sliding then moves the press to whatever item lies beneath, or to none, and lifting
 * activates the pressed one. m_finger and m_pressed hold this state, and press() keeps the
 * selected look in step with it.
 */
#include "engine/ui/Menu.h"

#include "ui/Visibility.h"

#include <ranges>

namespace engine {
namespace {

bool covers(const Node& node, Point location) {
    return Rect({}, node.getContentSize()).contains(node.convertToNodeSpace(location));
}

} // namespace

Menu::Menu() {
    setTouchMode(TouchMode::ClaimAndSwallow);
    setTouchPriority(kTouchPriority);
    Layer::setTouchEnabled(true);
    Node::setCascadeColorEnabled(true);
    Node::setCascadeOpacityEnabled(true);
}

MenuItem* Menu::itemAt(Point location) const {
    // Goes backwards, so the later child wins where items overlap.
    for (const auto& child : std::views::reverse(getChildren())) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isVisible() && item->isEnabled() && covers(*item, location))
            return item;
    }
    return nullptr;
}

void Menu::setTouchEnabled(bool enabled) {
    endTracking();
    Layer::setTouchEnabled(enabled);
}

bool Menu::onTouchBegan(const Touch& touch) {
    // A second finger is refused while the first is being followed.
    MenuItem* item = !isTracking() && isShown(this) ? itemAt(touch.location) : nullptr;
    if (!item)
        return false;
    m_finger = touch.id;
    press(item);
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (isTracking(touch))
        press(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    if (!isTracking(touch))
        return;
    // Tracking ends before the callback runs, so the callback finds the menu at rest. The Ref
    // keeps the item alive meanwhile.
    if (const Ref<MenuItem> item = endTracking())
        item->activate();
}

void Menu::onTouchCancelled(const Touch& touch) {
    if (isTracking(touch))
        endTracking();
}

void Menu::onExit() {
    endTracking();
    Layer::onExit();
}

Ref<MenuItem> Menu::endTracking() {
    Ref<MenuItem> item = m_pressed;
    m_finger.reset();
    press(nullptr);
    return item;
}

void Menu::detachChild(Node* child, bool cleanup) {
    // Only the press is cleared; the finger is still followed and can slide onto another item.
    if (child == m_pressed.get())
        press(nullptr);
    Layer::detachChild(child, cleanup);
}

void Menu::press(MenuItem* item) {
    if (item == m_pressed)
        return;
    // The new item is stored before the old one is told, and the Ref holds the old one until
    // unselected() returns.
    if (const Ref<MenuItem> previous = std::exchange(m_pressed, item))
        previous->unselected();
    if (item)
        item->selected();
}

} // namespace engine
