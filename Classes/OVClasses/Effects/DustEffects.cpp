/*
 * Shows the dust and circles that go with the player's jumps, landings and running. The puffs are
 * played into the layers of AuxLayers, while one trail sprite and two circles are made once and
 * reused, being shown, hidden and moved to new parents. follow and setParentOfCircle must have
 * given them a parent before run can make them visible.
 */
#include "OVClasses/Effects/DustEffects.h"

#include "Base/Config/OVConfig.h"
#include "Base/Sprite/ResourceManager.h"
#include "OVClasses/OVCharacter.h"
#include "engine/actions/Actions.h"

namespace act = engine::act;
using ov::config;

namespace {

constexpr int kPuffsInRing = 10;
constexpr int kTrailDepth = 3;
constexpr int kFrontDepth = 10;
constexpr float kRidingCircleScale = 1.3f;

const char* formatOf(DustType type) {
    return config().cstringForKey("extra.dustEffect[%d].formatter", type);
}

float frameSecondsOf(DustType type) {
    return config().floatForKey("extra.dustEffect[%d].frameDelay", type);
}

PlayAndRemoveObjectInfo* createPuffs(DustType type, engine::Point anchor) {
    return PlayAndRemoveObjectInfo::create(formatOf(type), frameSecondsOf(type), anchor, -1, 0, kPuffsInRing);
}

} // namespace

// Keeps a reference to the layers, which must therefore outlive this object. They must also have a
// parent by the time a landing puff is played.
DustEffects::DustEffects(const AuxLayers& layers) : m_layers(layers) {
    initDustEffect();
}

void DustEffects::initDustEffect() {
    // The order must match the values of DustType, by which run picks the puff. Running has no
    // entry here, as it uses the trail.
    m_puffs = {createPuffs(DustType::Jump, {0.5f, 0}), createPuffs(DustType::DoubleJump, {0.5f, 0.5f}),
               createPuffs(DustType::Landing, {0.5f, 0})};
    m_trail = engine::Sprite::createWithSpriteFrameName(ov::formatText(formatOf(DustType::Running), 0));
    m_trailAnimation = ResourceManager::sharedResourceManager()->createRepeatedAnimActionWithFile(
        formatOf(DustType::Running), frameSecondsOf(DustType::Running));
    // With its anchor at the lower right corner the trail stretches out to the left of the point
    // it follows.
    m_trail->setAnchorPoint({1, 0});
    for (std::size_t i = 0; i < m_circles.size(); ++i)
        m_circles[i] = engine::Sprite::createWithSpriteFrameName(
            ov::text(ov::KeyPath("extra.dustEffect[%d].circle", DustType::DoubleJump), i));
    m_circles[1]->setBlend(engine::kBlendAdditive);
}

void DustEffects::follow(OVCharacter& player, engine::Node* parent) {
    m_trail->removeFromParent();
    // Ends the animation and follow action of an earlier call, which would otherwise run alongside
    // the new ones.
    m_trail->stopAllActions();
    m_trail->setVisible(false);
    m_trail->runAction(m_trailAnimation);
    // Half the body's width to the left puts the trail at the rear edge of her body.
    m_trail->runAction(ov::OVNodeFollowAction::create(&player, {-player.getAttackableRect().size.width / 2, 0}));
    parent->addChild(m_trail, kTrailDepth);
}

void DustEffects::run(engine::Point point, DustType type, bool isRiding) {
    const auto puff = [&](engine::Node* layer, int depth) {
        m_puffs[static_cast<int>(type)]->playAction(point, layer, depth);
    };
    // Any new move cuts short the sight of a whirl; a double jump shows the circles again below.
    setVisibleCircle(false);
    switch (type) {
    case DustType::Jump:
        setVisibleTrail(false);
        puff(m_layers.getNormal(), 0);
        break;
    case DustType::DoubleJump:
        setVisibleTrail(false);
        puff(m_layers.getAdditive(), 0);
        whirlCircles(isRiding ? kRidingCircleScale : 1);
        break;
    // Lies in front, beside the batch instead of in it. The trail is left as it was.
    case DustType::Landing: puff(m_layers.getNormal()->getParent(), kFrontDepth); break;
    case DustType::Running: setVisibleTrail(true); break;
    }
}

// Both sequences run at once and take 0.5 seconds: the turn waits 0.2 and lasts 0.3, while the
// circle fades in for 0.3 and out for 0.2, then hides.
void DustEffects::whirlCircles(float scale) {
    for (engine::Sprite* circle : m_circles) {
        // The hide at the end of an unfinished whirl would otherwise blank the new one.
        circle->stopAllActions();
        circle->setScale(scale);
        circle->setOpacity(0);
        circle->setVisible(true);
        circle->runAction(act::sequence({act::delay(0.2f), act::rotateBy(0.3f, 300)}));
        circle->runAction(act::sequence({act::fadeIn(0.3f), act::fadeOut(0.2f), act::hide()}));
    }
}

// The circles are children of the given node, at that height above its origin. A null parent just
// takes them down; the references held here keep them for later use.
void DustEffects::setParentOfCircle(engine::Node* parent, float height) {
    for (engine::Sprite* circle : m_circles) {
        circle->stopAllActions();
        circle->removeFromParent();
        circle->setVisible(false);
        circle->setPosition({0, height});
        if (parent)
            parent->addChild(circle, kFrontDepth);
    }
}

void DustEffects::setVisibleCircle(bool visible) {
    for (engine::Sprite* circle : m_circles)
        circle->setVisible(visible);
}
