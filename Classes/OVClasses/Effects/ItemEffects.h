#pragma once

#include "OVClasses/UnitTypes.h"
#include "engine/actions/Action.h"
#include "engine/audio/Audio.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatch.h"

#include <array>

class OVCharacter;

/// The auras that items put on the player. Each is a glowing overlay and a plain sprite, which play a start animation
/// and then loop until the effect is finished.
class ItemEffects {
public:
    static constexpr int kCount = static_cast<int>(ItemEffect::Phoenix) + 1;

    ItemEffects();

    void follow(OVCharacter& player, engine::Node* parent);

    /// For that long when `seconds` is positive, else until it is finished. Unless negative it opens with a flash.
    void run(ItemEffect effect, float seconds);
    void finish(ItemEffect effect);
    void finishAll();
    bool isShowing(ItemEffect effect) const { return auraOf(effect).overlay.sprite->getParent(); }

private:
    struct Part {
        engine::Ref<engine::Sprite> sprite;
        engine::Ref<engine::SpriteFrame> firstFrame;
        engine::Ref<engine::Action> start;
        engine::Ref<engine::Action> loop;
    };

    struct Aura {
        Part overlay;
        Part normal;
    };

    /// Both sprites of every effect with their animations, and the sounds.
    void initItemEffect();
    static Part loadPart(int effect, std::string_view layer);
    const Aura& auraOf(ItemEffect effect) const { return m_auras[static_cast<int>(effect)]; }
    void start(ItemEffect effect, std::function<void()> afterStart);
    /// Once its start has played, the effect loops.
    void runItemEffectMoveActionWithIntObj(ItemEffect effect);

    engine::Ref<engine::SpriteBatch> m_overlayLayer;
    engine::Ref<engine::SpriteBatch> m_normalLayer;
    std::array<Aura, kCount> m_auras;
    engine::Audio::EffectId m_flightSound = 0;
};
