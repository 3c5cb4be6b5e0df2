/*
 * A button that shows one of up to three pictures and runs a callback when activated. Each change
 * of picture or state ends in showCurrentImage(), which leaves only the fitting picture visible.
 */
#include "engine/ui/MenuItem.h"

namespace engine {

MenuItem::MenuItem(Node* normal, Node* selected, Node* disabled, Callback callback) : m_callback(std::move(callback)) {
    Node::setAnchorPoint({0.5f, 0.5f});
    Node::setCascadeColorEnabled(true);
    Node::setCascadeOpacityEnabled(true);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
}

void MenuItem::setNormalImage(Node* image) {
    replaceImage(m_normal, image);
    // The normal picture alone sets the item's size, and with it the area that takes touches.
    if (image)
        Node::setContentSize(image->getContentSize());
}

void MenuItem::replaceImage(Ref<Node>& slot, Node* image) {
    // Setting the same picture again must not remove and re-add it.
    if (slot == image)
        return;
    removeChild(slot);
    slot = image;
    if (image) {
        image->setAnchorPoint({});
        // Beneath whatever the button is decorated with, even when the picture is replaced later.
        addChild(image, -1);
    }
    showCurrentImage();
}

void MenuItem::showCurrentImage() {
    // Disabled outranks selected, and a state without a picture of its own falls back to the
    // normal one.
    Node* special = !m_enabled ? m_disabled.get() : m_selected ? m_selectedImage.get() : nullptr;
    const Node* shown = special ? special : m_normal.get();
    for (Node* image : {m_normal.get(), m_selectedImage.get(), m_disabled.get()})
        if (image)
            image->setVisible(image == shown);
}

void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
    showCurrentImage();
}

void MenuItem::selected() {
    m_selected = true;
    showCurrentImage();
}

void MenuItem::unselected() {
    m_selected = false;
    showCurrentImage();
}

void MenuItem::activate() {
    if (!m_enabled || !m_callback)
        return;
    // The callback may drop this item, or replace itself.
    const Ref<MenuItem> keepAlive = this;
    // The copy lets the function finish even if m_callback is assigned while it runs.
    const Callback callback = m_callback;
    callback(this);
}

Rect MenuItem::rect() const {
    const Size size = getContentSize();
    const Point anchor = getAnchorPoint();
    // The position is that of the anchor: at (100, 50), a 40 by 20 item anchored at its centre
    // starts at (80, 40).
    return {getPosition() - Point(size.width * anchor.x, size.height * anchor.y), size};
}

} // namespace engine
