#pragma once

#include "OVClasses/Attacks/AttackEmitter.h"
#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"

/// What an attack shows in one of its phases; any of it may be absent. The sprites stand in their kinds' batches and
/// the emitter is on loan, until `release`.
struct PhaseLook {
    engine::Ref<engine::Sprite> sprite;
    engine::Ref<engine::Action> animation;
    engine::Ref<engine::Sprite> overlay;
    engine::Ref<engine::Action> overlayAnimation;
    engine::Ref<AttackEmitter> emitter;
    float shakeSeconds = 0;

    /// The sprite's size at its scale.
    engine::Size spriteSize() const { return sprite->getContentSize() * sprite->getScale(); }

    template <class Visit>
    void forEachSprite(Visit visit) const {
        for (engine::Sprite* each : {sprite.get(), overlay.get()})
            if (each)
                visit(*each);
    }

    void placeSprites(engine::Point position) const;
    /// Shows the sprites and runs their animations.
    void play(bool hideAtEnd = false) const;
    void restartEmitterAt(engine::Point position) const;
    void hide() const;
    /// Ends every action; the particles that are out live out their time.
    void stop() const;
    void release();
};
