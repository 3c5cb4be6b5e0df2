/*
 * Plays the auras and sounds of items on the player. Each aura's sprites are built once, and an
 * effect counts as showing while its overlay sprite has a parent, so starting adds the sprites to
 * the two batches and finishing removes them. follow ties the batches to the player and has to
 * come before run for anything to be seen. The overlay's actions set the pace: the end of its
 * start animation leads to the loop, or ends the pick-up flash.
 */
#include "OVClasses/Effects/ItemEffects.h"

#include "Base/Audio/OVAudio.h"
#include "Base/Config/OVConfig.h"
#include "Base/Sprite/ResourceManager.h"
#include "OVClasses/OVCharacter.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"

namespace act = engine::act;
using ov::config;

namespace {

constexpr int kDepth = 100;

std::string sheetName() {
    return config().stdStringForKey("itemEffect.formatter.prefix");
}

std::string soundOf(ItemEffect effect) {
    return fmt::format("in-game-item-{}", static_cast<int>(effect));
}

} // namespace

ItemEffects::ItemEffects() {
    initItemEffect();
}

void ItemEffects::initItemEffect() {
    ResourceManager::sharedResourceManager()->preloadSpriteSheetToCache(sheetName());
    m_overlayLayer = engine::SpriteBatch::create(sheetName() + ".png");
    m_overlayLayer->setBlend(engine::kBlendAdditive);
    m_normalLayer = engine::SpriteBatch::create(sheetName() + ".png");
    for (int i = 0; i < kCount; ++i) {
        m_auras[i] = {loadPart(i, "overlay"), loadPart(i, "normal")};
        ov::OVAudio::sharedAudio()->preloadEffectWithName(soundOf(static_cast<ItemEffect>(i)));
    }
}

// Builds one of an aura's two sprites. The frame names are put together from the sheet, the
// effect's number and a configured ending for the stage and layer.
ItemEffects::Part ItemEffects::loadPart(int effect, std::string_view layer) {
    const auto format = [&](std::string_view stage) {
        return fmt::format("{}-{}-{}", sheetName(), effect,
                           config().cstringForKey("itemEffect.formatter.postfix.%s.%s", stage, layer));
    };
    ResourceManager& resources = *ResourceManager::sharedResourceManager();
    const float frameSeconds = config().floatForKey("itemEffect.effects[%d].frameDelay", effect);

    Part part;
    // Kept so that start can reset the picture, which otherwise would still be the last one shown.
    part.firstFrame = engine::SpriteFrameCache::instance().getFrame(ov::formatText(format("start"), 0));
    part.start = resources.createAnimActionWithFile(format("start"), frameSeconds);
    part.loop = resources.createRepeatedAnimActionWithFile(format("move"), frameSeconds);
    part.sprite = engine::Sprite::createWithSpriteFrame(part.firstFrame);
    part.sprite->setAnchorPoint(config().pointForKey("itemEffect.effects[%d].anchorPoint", effect));
    part.sprite->setScale(config().float1ForKey("itemEffect.effects[%d].sizeScale", effect));
    return part;
}

void ItemEffects::follow(OVCharacter& player, engine::Node* parent) {
    // Effects of an earlier run don't carry over to the new player or parent.
    finishAll();
    for (engine::Node* layer : {m_overlayLayer.get(), m_normalLayer.get()}) {
        layer->removeFromParent();
        layer->stopAllActions();
        // Half the body's height up, so the auras centre on her body instead of her feet.
        layer->runAction(ov::OVNodeFollowAction::create(&player, {0, player.getAttackableRect().size.height / 2}));
        parent->addChild(layer, kDepth);
    }
}

// With 5 seconds the flash plays and the aura ends after 5; with 0 the flash plays and the aura
// stays until finish; with -1 the aura stays likewise, but without a flash. A PickUp has no aura
// beyond the flash itself.
void ItemEffects::run(ItemEffect effect, float seconds) {
    if (seconds >= 0)
        start(ItemEffect::PickUp, [this] { finish(ItemEffect::PickUp); });

    if (effect != ItemEffect::PickUp) {
        start(effect, [this, effect] { runItemEffectMoveActionWithIntObj(effect); });
        // Set after start, because start first finishes the effect and takes this sprite out of
        // its batch.
        if (seconds > 0)
            auraOf(effect).overlay.sprite->runAfter(seconds, [this, effect] { finish(effect); });
    }

    const bool loops = effect == ItemEffect::HyperFlight;
    const engine::Audio::EffectId sound = ov::OVAudio::sharedAudio()->playEffectWithName(soundOf(effect), loops);
    // The looping sound would go on for good, so its id is kept for finish to stop.
    if (loops)
        m_flightSound = sound;
}

void ItemEffects::start(ItemEffect effect, std::function<void()> afterStart) {
    // Lets an effect be started again while it is showing: the sprites must leave their batch
    // before they are added again, and a flight sound still looping is stopped.
    finish(effect);
    const auto& [overlay, normal] = auraOf(effect);
    overlay.sprite->setSpriteFrame(overlay.firstFrame);
    // The overlay alone reports the end of the start; the normal sprite is switched to its loop
    // along with it.
    overlay.sprite->runAction(act::sequence({overlay.start, act::call(std::move(afterStart))}));
    m_overlayLayer->addChild(overlay.sprite);
    normal.sprite->setSpriteFrame(normal.firstFrame);
    normal.sprite->runAction(normal.start);
    m_normalLayer->addChild(normal.sprite);
}

void ItemEffects::runItemEffectMoveActionWithIntObj(ItemEffect effect) {
    const auto& [overlay, normal] = auraOf(effect);
    // The normal sprite may still be in its start animation, whereas the overlay's has ended,
    // since this is called from behind it in the sequence.
    normal.sprite->stopAction(normal.start);
    normal.sprite->runAction(normal.loop);
    overlay.sprite->runAction(overlay.loop);
}

// Does no harm for an effect that isn't showing. Swapping the sound's id for 0 means a second call
// won't stop it twice.
void ItemEffects::finish(ItemEffect effect) {
    auraOf(effect).overlay.sprite->removeFromParent();
    auraOf(effect).normal.sprite->removeFromParent();
    if (effect == ItemEffect::HyperFlight && m_flightSound != 0)
        ov::OVAudio::sharedAudio()->stopEffect(std::exchange(m_flightSound, 0));
}

void ItemEffects::finishAll() {
    for (int i = 0; i < kCount; ++i)
        finish(static_cast<ItemEffect>(i));
}
