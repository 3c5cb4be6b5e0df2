#pragma once

#include "Layer/Common/Layout.h"

// Elements that grow with the window: each of their corners is configured from the window's edge nearest to it.

/// The rectangle from the element's "leftBottom" to its "rightTop".
inline engine::Rect areaOf(const ov::OVLayer& screen, std::string_view element) {
    const engine::Point from = screen.getPointForKey("%s.leftBottom", element);
    const engine::Point to = screen.getPointForKey("%s.rightTop", element);
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

/// Adds the element's "left" and "right" pictures and, between them, its "center" stretched to a width.
inline void addStretchedPanel(const Layout& layout, std::string_view element, engine::Point middle, float width,
                              int zOrder) {
    layout.addSprite(ov::KeyPath("%s.left", element), {.z = zOrder});
    engine::Sprite* center = layout.addSprite(ov::KeyPath("%s.center", element), {.z = zOrder, .at = middle});
    center->setScaleX(width / center->getContentSize().width);
    layout.addSprite(ov::KeyPath("%s.right", element), {.z = zOrder});
}
