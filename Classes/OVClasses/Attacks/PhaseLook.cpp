/*
 * Drives the sprites, animations and emitter of one attack phase together, skipping whatever the
 * phase lacks. The owner places and plays them, may hide or stop them, and ends with release,
 * after which the look is empty.
 */
#include "OVClasses/Attacks/PhaseLook.h"

#include "engine/actions/Actions.h"

namespace act = engine::act;

void PhaseLook::placeSprites(engine::Point position) const {
    forEachSprite([position](engine::Sprite& each) { each.setPosition(position); });
}

void PhaseLook::play(bool hideAtEnd) const {
    const auto run = [hideAtEnd](engine::Sprite* target, engine::Action* frames) {
        if (!target)
            return;
        target->setVisible(true);
        // The hide is chained behind the frames, so it waits until they have ended.
        target->runAction(hideAtEnd ? act::sequence({frames, act::hide()}) : frames);
    };
    run(sprite, animation);
    run(overlay, overlayAnimation);
}

void PhaseLook::restartEmitterAt(engine::Point position) const {
    if (!emitter)
        return;
    emitter->setPosition(position);
    emitter->resetSystem();
}

void PhaseLook::hide() const {
    forEachSprite([](engine::Sprite& each) { each.setVisible(false); });
}

void PhaseLook::stop() const {
    forEachSprite([](engine::Sprite& each) { each.stopAllActions(); });
    if (emitter) {
        emitter->stopAllActions();
        emitter->stopSystem();
    }
}

void PhaseLook::release() {
    // Must come first, while the references are still held; the reset at the end drops them.
    stop();
    forEachSprite([](engine::Sprite& each) { each.removeFromParent(); });
    if (emitter)
        emitter->setBusy(false);
    *this = {};
}
