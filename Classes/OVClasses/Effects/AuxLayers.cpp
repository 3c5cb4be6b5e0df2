/*
 * Loads the shared sheet into a normal, an additive and a shadow batch, and dresses units with a
 * shadow, hit flashes, a speech bubble and an HP bar. The constructor reads frames and settings
 * once; setParent must then hang the batches in a scene before decorate will do anything.
 * Decorations are tied to their unit by a follow action, not by being its children, and are
 * recorded in the unit's UnitDecorations, which decorate empties before filling it again.
 */
#include "OVClasses/Effects/AuxLayers.h"

#include "Base/Config/OVConfig.h"
#include "Base/Sprite/ResourceManager.h"
#include "OVClasses/Battlefield.h"
#include "OVClasses/OVCharacter.h"
#include "engine/render/SpriteFrameCache.h"

using engine::Point;
using engine::Sprite;
using ov::config;

namespace {

constexpr int kBehindUnitDepth = -1;
constexpr int kLayerDepth = 5;
constexpr int kEmoticonDepth = 6;
constexpr int kShadowsOverGroundDepth = 300;

// New decorations wait here until their follow action places them, so they don't flash up at the
// parent's origin.
constexpr Point kOffScreen{-400, -400};
constexpr Point kCentre{0.5f, 0.5f};
constexpr Point kBottom{0.5f, 0};
constexpr float kHitFlashBodyHeights = 1.8f;
constexpr float kHPBarGap = 10;

engine::SpriteFrame* frameNamed(std::string_view name) {
    return engine::SpriteFrameCache::instance().getFrame(name);
}

// Adds the decoration to the parent and lets it follow the unit at the offset. The follow action
// is returned because createShadow keeps it with the unit's decorations.
ov::OVNodeFollowAction* attach(engine::Node* decoration, Point anchor, engine::Node* parent, int depth,
                               OVCharacter& unit, Point offset, bool fixedHeight = false) {
    decoration->setAnchorPoint(anchor);
    decoration->setPosition(kOffScreen);
    parent->addChild(decoration, depth);
    auto* follow = ov::OVNodeFollowAction::create(&unit, offset, fixedHeight);
    decoration->runAction(follow);
    return follow;
}

} // namespace

AuxLayers::AuxLayers() {
    createAuxSpriteSheet();
    initAuxEffectAnimation();
}

void AuxLayers::createAuxSpriteSheet() {
    ResourceManager::sharedResourceManager()->preloadSpriteSheetToCache("extra", true);
    for (auto* layer : {&m_normal, &m_additive, &m_shadows})
        *layer = engine::SpriteBatch::create("extra.png");
    m_additive->setBlend(engine::kBlendAdditive);

    m_shadowFrame = frameNamed(config().cstringForKey("extra.shadow.frameName"));
    // createShadow divides by this width, so it is kept at 1 or more.
    m_shadowWidth = std::max(config().floatForKey("extra.shadow.width"), 1.f);
    for (std::size_t i = 0; i < m_hitFrames.size(); ++i)
        m_hitFrames[i] = frameNamed(ov::text("extra.hitEffect.formatter", i));
    m_minionBar = readHPBar("minion");
    m_bossBar = readHPBar("boss");
}

void AuxLayers::initAuxEffectAnimation() {
    ResourceManager::sharedResourceManager()->preloadSpriteSheetToCache("extra", true);
    m_emoticonFrame = frameNamed(config().stdStringForKey("extra.emoticon.prefix") + "-heart-0.png");
    for (std::size_t i = 0; i < m_emoticons.size(); ++i)
        m_emoticons[i] =
            Emoticons::createAnimation(static_cast<AuxEffect>(i), config().floatForKey("extra.emoticon.frameDelay"));
}

AuxLayers::HPBarLook AuxLayers::readHPBar(std::string_view kind) {
    return {frameNamed(config().cstringForKey("extra.hpBar.enemy.%s.background.frameName", kind)),
            frameNamed(config().cstringForKey("extra.hpBar.enemy.%s.bar.frameName", kind)),
            config().pointForKey("extra.hpBar.enemy.%s.bar.offset", kind)};
}

// Can be called again to move the batches to another scene. On a battlefield the shadows go into
// the background node at depth 300; under any other parent they go to depth -1, behind the unit.
void AuxLayers::setParent(engine::Node* parent) {
    const auto move = [](engine::Node* layer, engine::Node* to, int depth) {
        layer->removeFromParent(false);
        to->addChild(layer, depth);
    };
    move(m_additive, Battlefield::foregroundOf(parent), kLayerDepth);
    move(m_normal, Battlefield::foregroundOf(parent), kLayerDepth);
    move(m_shadows, Battlefield::backgroundOf(parent),
         Battlefield::of(parent) ? kShadowsOverGroundDepth : kBehindUnitDepth);
}

void AuxLayers::clear() {
    for (engine::Node* layer : {m_normal.get(), m_additive.get(), m_shadows.get()})
        layer->removeAllChildren();
    // The other two batches keep their parent, so decorate still works after this, but shadows put
    // into this batch stay out of sight until setParent is called again.
    m_shadows->removeFromParent();
}

bool AuxLayers::decorate(OVCharacter& unit, bool ourSide) const {
    // The normal batch answers for all three, since setParent hangs them together.
    if (!m_normal->getParent())
        return false;
    UnitDecorations& decorations = unit.getDecorations();
    decorations.remove();

    // Null for the other side, which makes layerOr choose the batch and createShadow fall back to
    // the shadows' batch.
    engine::Node* beside = ourSide ? unit.getParent() : nullptr;
    const auto layerOr = [beside](engine::Node* layer) { return beside ? beside : layer; };
    const engine::Size size = unit.getAttackableRect().size;
    const float top = size.height + unit.getFloatingHeight();

    createShadow(unit, size.width, unit.getFloatingHeight(), true, beside);

    for (std::size_t i = 0; i < m_hitFrames.size(); ++i) {
        // The second of the two flash frames is the additive one. Its blend is also set on the
        // sprite itself, because for our side it does not stand in the additive batch.
        const bool glows = i == 1;
        Sprite* flash = decorations.hitFlashes[i] = Sprite::createWithSpriteFrame(m_hitFrames[i]);
        flash->setVisible(false);
        // Makes the flash 1.8 times as high as the body: for a body of 100 and a picture of 90 the
        // scale is 2. The lower bound of 1 avoids dividing by zero.
        flash->setScale(kHitFlashBodyHeights * size.height / std::max(flash->getContentSize().height, 1.f));
        flash->setBlend(glows ? engine::kBlendAdditive : engine::kBlendNormal);
        attach(flash, kCentre, layerOr(glows ? m_additive : m_normal), kBehindUnitDepth, unit, {0, size.height / 2});
    }

    decorations.emoticon = Sprite::createWithSpriteFrame(m_emoticonFrame);
    decorations.emoticon->setVisible(false);
    attach(decorations.emoticon, kBottom, layerOr(m_normal->getParent()), kEmoticonDepth, unit, {0, top});
    unit.getEmoticons().learn(m_emoticons);

    if (!ourSide)
        createHPBar(unit, top + kHPBarGap);
    return true;
}

Sprite* AuxLayers::createShadow(OVCharacter& unit, float width, float floatingHeight, bool fixedHeight,
                                engine::Node* parent) const {
    // 1 on the ground, 0 at the vanishing height and negative above it. On the ground the opacity
    // is 160 and the width factor 0.7; at half the vanishing height they are 80 and 0.35. Higher
    // up the clamps hold them at 80 and 0.3, which also keeps the opacity within a byte.
    const float nearness = 1 - floatingHeight / UnitDecorations::kShadowVanishingHeight;
    Sprite* shadow = Sprite::createWithSpriteFrame(m_shadowFrame);
    shadow->setOpacity(static_cast<std::uint8_t>(std::clamp(160 * nearness, 80.f, 255.f)));
    shadow->setScaleX((width > 0 ? width : 10) * std::max(0.7f * nearness, 0.3f) / m_shadowWidth);
    shadow->setScaleY(UnitDecorations::shadowScaleY(floatingHeight));

    UnitDecorations& decorations = unit.getDecorations();
    // decorate has already removed the old shadow, but a direct call may still find one.
    if (decorations.shadow)
        decorations.shadow->removeFromParent();
    decorations.shadow = shadow;
    decorations.shadowBaseScale = shadow->getScaleX();
    // The negative offset drops the shadow from the floating unit down to the ground.
    decorations.shadowFollow = attach(shadow, kCentre, parent ? parent : m_shadows.get(), kBehindUnitDepth, unit,
                                      {0, -floatingHeight}, fixedHeight);
    return shadow;
}

void AuxLayers::createHPBar(OVCharacter& unit, float height) const {
    const HPBarLook& look = unit.getUnitType() == UnitType::Unique ? m_bossBar : m_minionBar;
    UnitDecorations& decorations = unit.getDecorations();
    decorations.hpBarBackground = Sprite::createWithSpriteFrame(look.background);
    attach(decorations.hpBarBackground, kBottom, m_normal, kLayerDepth, unit, {0, height});

    decorations.hpBar = engine::ProgressBar::create(Sprite::createWithSpriteFrame(look.bar));
    decorations.hpBar->setPercentage(100);
    // Unlike its background, the bar goes beside the batch, into the batch's parent. The
    // configured offset shifts it against the background.
    attach(decorations.hpBar, kBottom, m_normal->getParent(), kLayerDepth, unit, Point(0, height) + look.barOffset);
}
