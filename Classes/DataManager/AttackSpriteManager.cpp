/*
 * Keeps one shared AttackSpriteInfo for each configured attack kind and uses it to fill the looks
 * of single attacks. prepare readies a kind, and the kind of its overlay, for a parent node;
 * setSpriteWithAttack then gives an attack its sprites, animations, emitters and shake times phase
 * by phase. Type ids are indexes into the list of kinds, and an id outside it means that there is
 * no such kind.
 */
#include "DataManager/AttackSpriteManager.h"

#include "Base/Config/OVConfig.h"
#include "OVClasses/Attacks/AttackMovement.h"
#include "OVClasses/OVAttack.h"

namespace {

// Used when no phase has a sprite to measure.
constexpr engine::Size kUnseenAttackSize{10, 50};

/// The hit box of an attack whose kind gives none.
engine::Size smallestSpriteSize(OVAttack& attack) {
    std::optional<engine::Size> smallest;
    for (const AttackPhase phase : kAttackPhases) {
        const PhaseLook& look = attack.getLook(phase);
        if (!look.sprite)
            continue;
        const engine::Size size = look.spriteSize();
        const engine::Size least = smallest.value_or(size);
        // Width and height shrink separately: sprites of 40 by 20 and 30 by 50 give 30 by 20, a
        // size that neither has.
        smallest = {std::min(size.width, least.width), std::min(size.height, least.height)};
    }
    return smallest.value_or(kUnseenAttackSize);
}

} // namespace

AttackSpriteManager* AttackSpriteManager::sharedAttackSpriteManager() {
    static auto* const manager = new AttackSpriteManager;
    return manager;
}

AttackSpriteManager::AttackSpriteManager() {
    // Added in order of their numbers, because getSpriteInfo uses the type id as the index.
    for (int i = 0; i < ov::config().countForKey("Attack"); ++i)
        m_kinds.push_back(engine::makeRef<AttackSpriteInfo>(i));
}

AttackSpriteInfo* AttackSpriteManager::getSpriteInfo(int typeId) const {
    return typeId >= 0 && typeId < getKindCount() ? m_kinds[typeId].get() : nullptr;
}

engine::Action* AttackSpriteManager::createAnimAction(int typeId, AttackPhase phase) const {
    const AttackSpriteInfo* kind = getSpriteInfo(typeId);
    return kind ? kind->createAnimAction(phase) : nullptr;
}

void AttackSpriteManager::prepare(const AttackStat& stat, engine::Node* parent, bool ourUnit, int level) const {
    if (AttackSpriteInfo* kind = getSpriteInfo(stat.typeId))
        kind->setParentOfAttackSpriteInfo(parent, ourUnit, level);
    if (AttackSpriteInfo* overlay = getSpriteInfo(stat.overlayAttackType)) {
        overlay->setParentOfAttackSpriteInfo(parent, ourUnit, level);
        // Set on the shared kind, not on a single attack.
        overlay->setBlendFunc(engine::kBlendAdditive);
    }
}

void AttackSpriteManager::setSpriteWithAttack(OVAttack* attack) const {
    if (AttackSpriteInfo* kind = getSpriteInfo(attack->getStat().typeId)) {
        attack->setSpriteInfo(kind);
        const AttackSpriteInfo* overlay = getSpriteInfo(attack->getStat().overlayAttackType);
        for (const AttackPhase phase : kAttackPhases) {
            PhaseLook& look = attack->getLook(phase);
            look.sprite = kind->createSprite(phase);
            look.animation = kind->createAnimAction(phase);
            // An overlay is made only for a phase in which the attack itself has a sprite to lie
            // under it.
            if (overlay && look.sprite) {
                look.overlay = overlay->createSprite(phase);
                look.overlayAnimation = overlay->createAnimAction(phase);
            }
            look.emitter = kind->getEmitter(phase);
            look.shakeSeconds = kind->getShake(phase);
        }
    }
    // Comes last, since the size is measured on the sprites that the loop has just set. A hit box
    // that the attack already has is kept.
    if (attack->getHitBox() == engine::Rect())
        attack->setEffectiveRect({{}, smallestSpriteSize(*attack)});
}

engine::Action* AttackSpriteManager::moveActionForAttack(OVAttack* attack, engine::Point movePoint, ViewSide side,
                                                         const OVAttackableObject* target) const {
    // createAttackMovement is not passed the side, so the attack must carry it before the call.
    attack->setViewSide(side);
    return createAttackMovement(*attack, movePoint, target);
}

void AttackSpriteManager::removeAttackSprite(OVAttack* attack) const {
    // The looks go first, while the attack is still in the scene; nothing touches the attack after
    // it has left its parent.
    attack->releaseLooks();
    attack->removeFromParent();
}

void AttackSpriteManager::setInitNeeded() {
    for (AttackSpriteInfo* kind : m_kinds)
        kind->setInitNeeded();
}

void AttackSpriteManager::clear() {
    for (AttackSpriteInfo* kind : m_kinds)
        kind->clear(true);
}
