/*
 * Answers colour and opacity queries from the leading sprite, or from a plain shared node without
 * one.
 */
#include "Base/Sprite/CompositeSprite.h"

namespace ov {

const engine::Node& CompositeSprite::spokesman() const {
    if (const engine::Sprite* sprite = leadingSprite())
        return *sprite;
    static const engine::Node untinted;
    return untinted;
}

} // namespace ov
