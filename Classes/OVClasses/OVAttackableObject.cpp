/*
 * Keeps a unit's hit points, picture, body box and attack cooldowns in step. The picture is not a
 * child of the unit but hangs beside it in the scene, as a jointed sprite or as a sprite in a
 * batch, so position, scale, colour and removal are passed on to it, with the jointed one first.
 * An attack's index also selects its cooldown flag and timer. The cooldowns and the hurt flash are
 * timers on the unit that call back into it.
 */
#include "OVClasses/OVAttackableObject.h"

#include "Base/Sprite/ResourceManager.h"
#include "Base/Util/Geometry.h"
#include "DataManager/AttackSpriteManager.h"
#include "OVClasses/OVAttack.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace {

constexpr double kMaxHPGrowthPerLevel = 1.05;
constexpr engine::Color3 kHurtColor{255, 128, 128};
constexpr float kHurtSeconds = 0.1f;
constexpr std::string_view kNoSuchAttack = "The index value cannot be larger than nAttackTypes";

} // namespace

OVAttackableObject::~OVAttackableObject() {
    // The picture would stay in the scene without the unit, so it is taken out by hand. Removing
    // the batch takes the sprite in it along.
    setJointSprite(nullptr);
    if (m_batch)
        m_batch->removeMultiSpriteBatchNodeFromParent();
    else if (m_sprite)
        m_sprite->removeFromParent();
}

void OVAttackableObject::setTeamInfo(bool ourSide, Team team, ObjectType objectType, int index) {
    m_isOurSide = ourSide;
    m_team = team;
    m_objectType = objectType;
    m_index = index;
}

// Hit points

void OVAttackableObject::setMaxHP(float maxHP) {
    // Never negative, because setHP clamps to it and std::clamp needs its bounds in order. A lower
    // maximum pulls the hit points down, while a higher one leaves them as they are.
    m_maxHP = std::max(maxHP, 0.f);
    m_hp = std::min(m_hp, m_maxHP);
    showHP();
}

void OVAttackableObject::setHP(float hp) {
    m_hp = std::clamp(hp, 0.f, m_maxHP);
    showHP();
}

void OVAttackableObject::showHP() {
    if (m_decorations.hpBar)
        m_decorations.hpBar->setPercentage(m_maxHP > 0 ? m_hp / m_maxHP * 100 : 0);
}

void OVAttackableObject::setLevel(int level) {
    // Only a rise changes the hit points; a fall just stores the level. From level 1 to 3, a
    // maximum of 100 becomes 100 x 1.05 x 1.05 = 110.25, rounded up to 111.
    const int gained = level - std::exchange(m_level, level);
    if (gained < 1)
        return;
    // Narrowed before it is rounded up, or 100 x 1.05 would come out a hair above 105 and give 106.
    setMaxHP(std::ceil(static_cast<float>(m_maxHP * std::pow(kMaxHPGrowthPerLevel, gained))));
    // Has to follow the new maximum, or the old one would cap the healing.
    setHP(m_maxHP);
}

// The visual

engine::Node* OVAttackableObject::getVisual() const {
    if (m_jointSprite)
        return m_jointSprite;
    return m_sprite;
}

void OVAttackableObject::setJointSprite(ov::OVJointSpriteNode* sprite) {
    if (m_jointSprite) {
        m_jointSprite->removeJointSpriteNodeFromParent();
        m_jointSprite->clear();
    }
    m_jointSprite = sprite;
}

void OVAttackableObject::createSpriteBatchNode(std::string_view imagePrefix) {
    if (!engine::verify(!imagePrefix.empty(), "imageFilePrefix cannot be null"))
        return;
    ResourceManager::sharedResourceManager()->preloadSpriteSheetToCache(imagePrefix, true);
    if (m_batch)
        m_batch->removeMultiSpriteBatchNodeFromParent();
    m_batch = ov::OVMultiSpriteBatchNode::createWithFilename(fmt::format("{}.png", imagePrefix));
}

void OVAttackableObject::createSpriteWithSpriteBatchNodeWithoutAnimation(ov::OVMultiSpriteBatchNode* batch,
                                                                         std::string_view imagePrefix) {
    if (!engine::verify(batch, "spriteSheet shouldn't be NULL."))
        return;
    m_sprite = ov::OVMultiSpriteNode::createWithSpriteFrameName(fmt::format("{}-walk0.png", imagePrefix));
    if (!m_sprite)
        return;
    m_sprite->setScale(m_spriteScale);
    // Worked out from the sprite scale and the body box, so both have to be set before the sprite
    // is created.
    m_sprite->setAnchorPoint(
        ov::nodeutil::calculateAnchorPoint(m_sprite->getContentSize() * m_spriteScale, m_attackableRect));
    batch->addChild(m_sprite);
}

void OVAttackableObject::runAnimAction(engine::Action* animation) {
    if (!m_sprite)
        return;
    m_sprite->stopAnimAction();
    m_sprite->runAnimAction(animation);
}

void OVAttackableObject::setParentToAttackableObject(engine::Node* parent) {
    if (!engine::verify(parent, "the parent should not be null"))
        return;
    // A unit that outlives its scenes may still hang in the last one.
    Node::removeFromParent();
    // A name on the node goes in front of a sheet's sprite; the player's slashes on hers go behind her.
    if (m_batch) {
        m_batch->removeMultiSpriteBatchNodeFromParent(false);
        m_batch->setMultiSpriteBatchNodeParent(parent, kDepth);
    }
    parent->addChild(this, kDepth);
    if (m_jointSprite) {
        m_jointSprite->removeJointSpriteNodeFromParent();
        m_jointSprite->setJointSpriteNodeParent(parent, kDepth);
    }
}

void OVAttackableObject::removeFromParent(engine::Node*) {
    if (m_jointSprite)
        m_jointSprite->removeJointSpriteNodeFromParent();
    else if (m_batch)
        m_batch->removeMultiSpriteBatchNodeFromParent();
    else if (m_sprite)
        m_sprite->removeFromParent();
    Node::removeFromParent();
}

void OVAttackableObject::setPosition(engine::Point position) {
    Node::setPosition(position);
    // Only the picture is lifted. With a floating height of 20, a unit at (100, 50) keeps that
    // position while its picture stands at (100, 70).
    if (engine::Node* visual = getVisual())
        visual->setPosition(position + engine::Point(0, m_floatingHeight));
}

void OVAttackableObject::setScale(float scale) {
    if (engine::Node* visual = getVisual())
        visual->setScale(scale * m_spriteScale);
}

void OVAttackableObject::setScaleX(float scale) {
    if (engine::Node* visual = getVisual())
        visual->setScaleX(scale * m_spriteScale);
}

void OVAttackableObject::setScaleY(float scale) {
    if (engine::Node* visual = getVisual())
        visual->setScaleY(scale * m_spriteScale);
}

void OVAttackableObject::setSpriteScale(float scale, bool multiply) {
    m_spriteScale = multiply ? m_spriteScale * scale : scale;
    setScale(1);
    // setScale has just made the width positive and so undone the mirroring. The side is first put
    // back to right, because turnLeft does nothing for a unit that already faces left.
    if (std::exchange(m_side, ViewSide::Right) == ViewSide::Left)
        turnLeft();
}

void OVAttackableObject::setVisible(bool visible) {
    Node::setVisible(visible);
    if (engine::Node* visual = getVisual())
        visual->setVisible(visible);
}

void OVAttackableObject::setVisible() {
    setVisible(true);
    setHPBarVisible(true);
}

void OVAttackableObject::setInvisible() {
    setVisible(false);
    setHPBarVisible(false);
}

void OVAttackableObject::turnLeft() {
    // A jointed sprite places its parts by their joints and cannot be mirrored.
    if (std::exchange(m_side, ViewSide::Left) == ViewSide::Right && m_sprite)
        m_sprite->setScaleX(-m_spriteScale);
}

void OVAttackableObject::turnRight() {
    if (std::exchange(m_side, ViewSide::Right) == ViewSide::Left)
        setScaleX(1);
}

// Colour

engine::Color3 OVAttackableObject::getColor() const {
    return getVisual() ? getVisual()->getColor() : engine::kWhite;
}

void OVAttackableObject::setColor(engine::Color3 color) {
    if (engine::Node* visual = getVisual())
        visual->setColor(color);
}

std::uint8_t OVAttackableObject::getOpacity() const {
    return getVisual() ? getVisual()->getOpacity() : Node::getOpacity();
}

void OVAttackableObject::setOpacity(std::uint8_t opacity) {
    if (engine::Node* visual = getVisual())
        visual->setOpacity(opacity);
}

void OVAttackableObject::setOpacityModifyRGB(bool modifies) {
    if (engine::Node* visual = getVisual())
        visual->setOpacityModifyRGB(modifies);
}

void OVAttackableObject::makeColorRed() {
    // A second hit during the flash must not store the hurt colour as the one to go back to.
    if (!m_colorBeforeRed)
        m_colorBeforeRed = getColor();
    setColor(kHurtColor);
}

void OVAttackableObject::makeColorNormal() {
    if (const auto color = std::exchange(m_colorBeforeRed, std::nullopt))
        setColor(*color);
}

void OVAttackableObject::runDamageEffect() {
    if (!std::exchange(m_isDamagePending, false))
        return;
    // The old timer would end the new flash early. With hits at 0 and 0.06 seconds, the unit stays
    // red until 0.16 and not just until 0.1.
    stopAction(m_damageFlash);
    makeColorRed();
    m_damageFlash = runAfter(kHurtSeconds, [this] { makeColorNormal(); });
}

void OVAttackableObject::stopDamageEffect() {
    m_isDamagePending = false;
    stopAction(m_damageFlash);
    makeColorNormal();
}

// The body box

void OVAttackableObject::updateAttackableRect(engine::Point offset) {
    // The box stands on the feet, centred across: feet at (100, 50) and a size of 40 x 60 give an
    // origin of (80, 50). A sheet's sprite brings its floating height into the box, while a
    // jointed one leaves the node's own position to count.
    const engine::Point feet = (m_sprite && !m_jointSprite ? m_sprite->getPosition() : getPosition()) + offset;
    const engine::Rect box(feet - engine::Point(m_attackableRect.size.width / 2, 0), m_attackableRect.size);
    // An empty previous box means that there was no update yet. Taking the new box for both keeps
    // the unit from seeming to have jumped there.
    m_previousAttackableRect = m_previousAttackableRect == engine::Rect() ? box : m_attackableRect;
    m_attackableRect = box;
}

// Attacks

const AttackStat& OVAttackableObject::getAttackStat(int index) const {
    static const AttackStat kNoAttack;
    return engine::verify(hasAttack(index), kNoSuchAttack) ? m_attacks[index] : kNoAttack;
}

int OVAttackableObject::addAttack(const AttackStat& stat) {
    if (!engine::verify(getAttackCount() < kMaxAttacks, "The unit has no room for another attack."))
        return -1;
    m_attacks.push_back(stat);
    return getAttackCount() - 1;
}

OVAttack* OVAttackableObject::createAttack(int index) {
    if (!engine::verify(hasAttack(index), kNoSuchAttack))
        return nullptr;
    OVAttack* attack = OVAttack::attackWithAttackStat(m_attacks[index]);
    // The side is copied now, so a unit that turns between creating and launching an attack does
    // not turn the attack.
    attack->setViewSide(m_side);
    attack->setAttacker(this);
    return attack;
}

void OVAttackableObject::initSpriteSheetOfAttacks(engine::Node* parent, bool ourUnit) {
    // Prepares just the attacks added so far. Those that go with one of our units get the unit
    // itself as parent, which is why runAttack leaves the attacker's position out for them.
    for (const AttackStat& stat : m_attacks)
        AttackSpriteManager::sharedAttackSpriteManager()->prepare(stat, ourUnit && stat.goWithAttacker ? this : parent,
                                                                  ourUnit, m_level);
}

void OVAttackableObject::runAttackCooltime(int index, float seconds) {
    // One that never cools sets no flag: the air attack, which is not tested, may come again within the frame.
    if (!engine::verify(hasAttack(index), kNoSuchAttack) || seconds <= 0)
        return;
    // Reports the overlap but carries on, so the later call wins. Its predecessor's timer is
    // stopped, or it would clear the flag too soon: 2 seconds started again after 1.5 end at 3.5,
    // not at 2.
    engine::verify(!m_coolingDown[index], "The cooltime for this attack is already running.");
    stopAction(m_cooldownTimers[index]);
    m_coolingDown.set(index);
    m_cooldownTimers[index] = runAfter(seconds, [this, index] { m_coolingDown.reset(index); });
}

void OVAttackableObject::resetAllAttackInCooltime() {
    // The timers run on, and at their end clear a flag that is already clear. A cooldown started
    // before then stops the old timer of its attack first.
    m_coolingDown.reset();
}

bool OVAttackableObject::isAttackExecutableNow(int index, float distance) const {
    // The index is tested first, as the other conditions look it up. Unlike createAttack, a bad
    // index is a plain no here and is not reported. A target exactly at the effective distance is
    // still in reach.
    return hasAttack(index) && !m_coolingDown[index] && m_level >= m_attacks[index].requiredLevel &&
           distance <= OVAttack::effectiveDistanceWithAttackStat(m_attacks[index]);
}

bool OVAttackableObject::isAllDefaultSkillsInCooltime() const {
    for (int i = 0; i < getAttackCount(); ++i)
        if (m_level >= m_attacks[i].requiredLevel && !m_coolingDown[i])
            return false;
    return true;
}
