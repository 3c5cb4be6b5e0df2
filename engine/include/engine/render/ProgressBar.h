#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// Shows a share of a sprite's picture. It has the sprite's size and is anchored at its centre.
class ProgressBar : public Node {
public:
    enum class Direction { LeftToRight, BottomToTop };

    ProgressBar(Sprite* sprite, Direction direction);
    /// Empty at first.
    static ProgressBar* create(Sprite* sprite, Direction direction = Direction::LeftToRight);

    Sprite* getSprite() const { return m_sprite; }

    /// Kept within 0 to 100.
    float getPercentage() const { return m_percentage; }
    void setPercentage(float percentage);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Ref<Sprite> m_sprite;
    Direction m_direction;
    float m_percentage = 0;
};

} // namespace engine
