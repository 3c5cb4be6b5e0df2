/*
 * Draws the filled part of a sprite, from the left or from the bottom. It takes the sprite's
 * layout, cuts the place and the source by the same share so that the picture is not stretched,
 * and submits the quad itself.
 */
#include "engine/render/ProgressBar.h"

#include "engine/render/Renderer.h"

namespace engine {

ProgressBar::ProgressBar(Sprite* sprite, Direction direction)
    : m_sprite(sprite ? sprite : Sprite::create()), m_direction(direction) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(m_sprite->getContentSize());
}

ProgressBar* ProgressBar::create(Sprite* sprite, Direction direction) {
    return engine::create<ProgressBar>(sprite, direction);
}

void ProgressBar::setPercentage(float percentage) {
    // Written so that the not-a-number of "0 out of 0" gives an empty bar.
    m_percentage = percentage > 0 ? std::min(percentage, 100.f) : 0;
}

void ProgressBar::draw(Renderer& renderer, const Transform& toWorld) {
    auto [place, source] = m_sprite->layout();
    // With a width of 100 and a trimmed picture from 20 to 80, 50 percent gives (50 - 20) / 60,
    // half of the picture; up to 20 percent nothing shows.
    const Size filled = m_sprite->getContentSize() * (m_percentage / 100);
    // The share is one of the whole picture, trimmed margins included.
    const float share =
        std::min(1.f, m_direction == Direction::LeftToRight ? (filled.width - place.minX()) / place.size.width
                                                            : (filled.height - place.minY()) / place.size.height);
    if (share <= 0)
        return;
    if (m_direction == Direction::LeftToRight) {
        place.size.width *= share;
        source.size.width *= share;
    } else {
        place.size.height *= share;
        // Source rows run downwards, so the lower part is kept by moving the origin: height 40 at
        // share 0.25 skips 30 rows and keeps 10.
        source.origin.y += source.size.height * (1 - share);
        source.size.height *= share;
    }

    Tint tint = tintOf(*this);
    // The bar's colour and opacity are multiplied with the sprite's own, so both take effect.
    std::ranges::transform(tint, tintOf(*m_sprite), tint.begin(), multiplyChannels);
    renderer.drawQuad({m_sprite->getTexture(), tint, m_sprite->getBlend()}, toWorld, place, source);
}

} // namespace engine
