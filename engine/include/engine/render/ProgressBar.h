#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// Shows a share of a sprite's picture. It has the sprite's size and is anchored at its centre.
class ProgressBar : public Node {
public:
    enum class Direction { LeftToRight, BottomToTop };

    /// Empty at first.
    static ProgressBar* create(Sprite* sprite, Direction direction = Direction::LeftToRight);

    Sprite* getSprite() const;

    /// Kept within 0 to 100.
    float getPercentage() const;
    void setPercentage(float percentage);
};

} // namespace engine
