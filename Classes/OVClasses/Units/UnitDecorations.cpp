/*
 * Scales the shadow, shows or hides the small sprites, plays the hit flash and takes everything
 * down. The sprites stand in shared layers, not under the unit, so the destructor has to remove
 * them.
 */
#include "OVClasses/Units/UnitDecorations.h"

#include "engine/actions/Actions.h"

namespace act = engine::act;

namespace {

constexpr float kFlashSeconds = 0.2f;
constexpr int kFlashTag = 1;

template <class T>
void discard(engine::Ref<T>& node) {
    if (node)
        node->removeFromParent();
    node.reset();
}

void show(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

} // namespace

float UnitDecorations::shadowScaleY(float floatingHeight) {
    // On the ground this gives 0.6, at height 27 it gives 0.48, and from 45 upward it stays at
    // 0.4.
    return std::max(0.6f * (1 - floatingHeight / kShadowVanishingHeight), 0.4f);
}

void UnitDecorations::setShadowVisible(bool visible) const {
    show(shadow, visible);
}

void UnitDecorations::setHPBarVisible(bool visible) const {
    show(hpBarBackground, visible);
    show(hpBar, visible);
}

void UnitDecorations::flash() const {
    for (engine::Sprite* sprite : hitFlashes) {
        if (!sprite)
            continue;
        // The hide at the end of an earlier flash would cut the new one short, and its fade has
        // already lowered the opacity.
        sprite->stopActionByTag(kFlashTag);
        sprite->setOpacity(255);
        sprite->setVisible(true);
        sprite->runAction(act::sequence({act::fadeOut(kFlashSeconds), act::hide()})->setTag(kFlashTag));
    }
}

void UnitDecorations::remove() {
    discard(shadow);
    for (auto& sprite : hitFlashes)
        discard(sprite);
    discard(emoticon);
    discard(hpBarBackground);
    discard(hpBar);
}
