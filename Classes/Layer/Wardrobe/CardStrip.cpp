/*
 * Builds a sideways scrolling row whose x runs from 0 at the start down to endX() at the end, and
 * toggles the shadows as it moves.
 */
#include "Layer/Wardrobe/CardStrip.h"

#include "engine/scene/Director.h"

#include <algorithm>

CardStrip::CardStrip(const Shape& shape, engine::Node* leftShadow, engine::Node* rightShadow) : m_shape(shape) {
    OVLayer::initMenu();
    setViewport(shape.viewport);
    setIsViewportEnabled(true);
    setScrollPolicy(ov::OVLayerScrollPolicy::Horizontal);

    const engine::Size window = engine::winSize();
    const float cardsWidth = float(shape.cardCount) * shape.interval + 2 * shape.padding;
    // The window's width cancels out in endX(), which becomes viewport width minus cardsWidth: 300
    // - 500 = -200.
    setScrollSize({window.width - shape.viewport.size.width + cardsWidth, window.height});
    setOnScroll([this, left = engine::Ref<Node>(leftShadow), right = engine::Ref<Node>(rightShadow)](engine::Point to) {
        left->setVisible(to.x < 0);
        right->setVisible(to.x > endX());
    });
}

engine::Point CardStrip::centerOf(int card) const {
    return m_shape.firstCard + engine::Point(float(card) * m_shape.interval, 0);
}

void CardStrip::centerCard(int card) {
    const float x = m_shape.viewport.size.width / 2 - (float(card) + 0.5f) * m_shape.interval;
    // With a viewport of 300 and an interval of 100, card 0 asks for 100 and gets 0. Taking the
    // minimum last keeps a row shorter than the viewport at 0.
    scroll({std::min(std::max(x, endX()), 0.f), 0}, false);
}

float CardStrip::endX() const {
    return engine::winSize().width - getContentSize().width;
}
