/*
 * Gives a heroine the stats and attacks of her hero template, and adds to what the base classes do
 * when an attack is created or an action sequence ends. Attacks started here reach the battlefield
 * through launch, while createAttack hands the main one back to its caller. The fight sound is a
 * single id, 0 for none.
 */
#include "OVClasses/OurBoss.h"

#include "Base/Util/Random.h"
#include "DataManager/MinionManager.h"
#include "OVClasses/Attacks/ParticlePictures.h"
#include "OVClasses/Battlefield.h"
#include "OVClasses/OVAttack.h"

namespace {

constexpr float kTrailBehindProbability = 0.8f;

} // namespace

void OurBoss::setStatAndAttacks(bool player) {
    if (const OVCharacterInfo* info = MinionManager::sharedMinionManager()->getHeroInfo(getTeam(), getIndex())) {
        info->setCharacterStat(this);
        info->setCharacterAttacks(this, player);
    }
}

OVAttack* OurBoss::createAttack(int index) {
    OVAttack* attack = OVCharacter::createAttack(index);
    // A riding attack is handed back unchanged, with neither trail nor companion.
    if (!attack || isRiding())
        return attack;
    if (getTeam() == Team::Third || getTeam() == Team::Fourth)
        styleTrail(*attack);

    // Calling the base version keeps the companion from entering this override again. The caller
    // gets only the main attack.
    if (getTeam() == Team::Fourth && index == PlayerAttack::kGround) {
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): no cooldown and no motion of her own.
        if (OVAttack* companion = OVAttackableObject::createAttack(PlayerAttack::kCompanion)) {
            // An attack that hits nobody breaks the combo; the companion's misses are not hers.
            companion->addToHitList(this);
            launch(companion);
        }
    }
    return attack;
}

void OurBoss::styleTrail(OVAttack& attack) const {
    AttackEmitter* trail = attack.getLook(AttackPhase::Move).emitter;
    if (!trail)
        return;
    trail->setTexture(particle_pictures::trailForLevel(getLevel()));
    if (ov::rnd::boolWithProbability(kTrailBehindProbability))
        trail->setZOrder(-1);
}

// Uses kAir even while she rides, and bypasses the createAttack above, so this shot's trail is not
// restyled.
void OurBoss::runSequenceAttack() {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): no cooldown and no motion of her own.
    if (OVAttack* attack = OVAttackableObject::createAttack(PlayerAttack::kAir)) {
        attack->setViewSide(ViewSide::Right);
        launch(attack);
    }
}

void OurBoss::launch(OVAttack* attack) {
    // The battlefield is found through the parent; without one the attack is not started.
    if (Battlefield* battlefield = Battlefield::of(getParent()))
        battlefield->attackToEnemyStarted(this, attack);
}

void OurBoss::stopActionSequence(ActionStatus next) {
    OVCharacter::stopActionSequence(next);
    // A change to Walking leaves the sound playing; the default, None, ends it.
    if (next != ActionStatus::Walking)
        stopFightSound();
}

void OurBoss::actionSequenceEnded() {
    OVCharacter::actionSequenceEnded();
    stopFightSound();
}

void OurBoss::stopFightSound() {
    // The id is zeroed as it is read, so a second call does nothing.
    if (m_fightSound != 0)
        engine::Audio::instance().stopEffect(std::exchange(m_fightSound, 0));
}
