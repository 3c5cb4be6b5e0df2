/*
 * Decides whether an attack touches a character and carries out what follows from the contact. An
 * attack and a target pass an overlap test and then a list of refusals; the target is then entered
 * on the attack's hit list and sent on as the player, the current story character or an enemy. A
 * hit on an enemy draws for a critical, works out the damage, takes the hit points, and books
 * score, knock-back and kill. The functions keep nothing of their own between calls: the state
 * lives in the attack, the units and the other run systems.
 */
#include "Scene/Run/Combat/Hits.h"

#include "OVClasses/AttackSpriteInfo.h"
#include "Scene/Run/RunSystems.h"

namespace {

/// By the distance between the player's body and the enemy's.
struct CriticalChance {
    float belowGap;
    float chance;
};
// Rows must stay in ascending order of belowGap, because the first row that lies above the gap
// wins. A gap of exactly 0 is not below 0 and gets 0.7, a gap of 40 gets 0.3, and 100 or more
// falls through to kFarCriticalChance.
constexpr CriticalChance kCriticalChances[] = {{0, 1}, {15, 0.7f}, {30, 0.5f}, {60, 0.3f}, {100, 0.2f}};
constexpr float kFarCriticalChance = 0.15f;

/// However weak the player is, this many critical hits beat anyone.
constexpr float kMostCriticalHitsNeeded = 10;
constexpr float kCriticalMarkDrop = 15;

} // namespace

bool Hits::isPlayers(const OVAttack& attack) const {
    return attack.getAttacker() == &player();
}

/// On foot the player's attacks are given the benefit of the doubt.
engine::Rect Hits::reachOf(const OVAttack& attack) const {
    const engine::Rect& box = attack.getEffectiveRect();
    if (!isPlayers(attack) || player().isRiding())
        return box;
    // A shot gets the wider box only while it still has effects to spend.
    if (run::shoots(player().getTeam()))
        return attack.getEffectCount() > 0 ? run::grown(box, {.left = 20, .right = 10, .below = 20, .above = 10}) : box;
    if (!attack.getStat().goWithAttacker)
        return box;
    return player().getTeam() == Team::Second ? run::grown(box, {.right = 30, .below = 20, .above = 20})
                                              : run::grown(box, {.right = 10, .below = 10, .above = 10});
}

bool Hits::overlapCheckAndAttackToAttackableObj(OVAttack& attack, OVCharacter& target) {
    // An attack launched at a particular target passes through everybody else.
    if (attack.getTarget() && attack.getTarget() != &target)
        return false;
    if (!reachOf(attack).intersects(target.getCollisionAttackableRect()))
        return false;
    runAttackToAttackableObj(attack, target);
    // True means that the boxes met; the call above may still have refused the target.
    return true;
}

void Hits::runAttackToAttackableObj(OVAttack& attack, OVCharacter& target) {
    // An attack overlaps the same unit for many ticks, and the hit list is what keeps it to one
    // blow per unit.
    if (&target == attack.getAttacker() || target.isDead() || attack.hasHit(&target) || target.isInvincible())
        return;
    // The player's attacks spare units more than half her body's width behind her position.
    if (isPlayers(attack) && target.getPositionX() < playerX() - player().getAttackableRect().size.width / 2)
        return;

    attack.addToHitList(&target);
    playContact(attack, target);
    // One of our side who is neither the player nor the current story character gets only the
    // contact effect, yet still uses up one effect of the attack.
    if (&target == &player())
        hitPlayer(attack);
    else if (m_run.story.isCurrent(target))
        catchStoryCharacter(target);
    else if (!target.isOurSide())
        hitEnemy(attack, target);

    attack.decreaseEffectCount();
    // The phase is checked so that a finish motion already running is not started again.
    if (!attack.isEffectAlive() && attack.getPhase() != AttackPhase::Finish)
        attack.runFinishMotion();
}

void Hits::playContact(OVAttack& attack, const OVCharacter& target) const {
    // The contact is drawn halfway between blow and target: with the blow at x 300 and the unit at
    // 400 it appears at 350, plus the attack's own offset.
    const engine::Point blow =
        attack.getSpritePosition() + (target.isOurSide() ? engine::Point() : m_run.attacks.worldOffsetOf(attack));
    if (AttackSpriteInfo* kind = attack.getSpriteInfo())
        kind->runContact((blow + m_run.units.worldPositionOf(target)) / 2 + attack.getStat().contactOffset,
                         isPlayers(attack) ? player().getLevel() : -1);
    attack.runSoundContact();
}

void Hits::hitPlayer(const OVAttack& attack) const {
    PlayerLife& life = m_run.life;
    const bool isOnFoot = !player().isRiding();
    if (isOnFoot && !life.hasPhoenix() && life.getProtections() == 0)
        m_run.knockBack.setCharacterKnockedOutSpeed(player(), KnockedOutState::PushedBack, true);

    // The phoenix is spent on hazards only; any other attack goes on to the protections even while
    // she has it.
    if (life.hasPhoenix() && Hazard::isHazard(attack)) {
        life.spendPhoenix();
        return;
    }
    if (isOnFoot && Hazard::isHazard(attack))
        factory().lastDeathReason = DeathReason::RandomAttack;
    if (!life.spendProtection(0)) {
        engine::log("die @line 6840  ");
        life.makeOurBossDied(false, OVCharacter::Motion::FallBack);
    }
}

void Hits::flinch(OVCharacter& unit) {
    unit.stopAuxEffectAnimation();
    unit.addDamageEffect();
    unit.runHitEffect();
}

engine::Point Hits::criticalMarkPoint(const OVCharacter& unit) const {
    return m_run.world.toLayer(unit.getPosition()) - engine::Point(0, kCriticalMarkDrop);
}

void Hits::showCritical(const OVCharacter& unit) const {
    hud().showCritical(criticalMarkPoint(unit), false);
    userData().addBasicStat(1, BasicStat::CriticalHits);
    m_run.camera.shake(2);
}

void Hits::wound(OVCharacter& unit, float damage) const {
    engine::verify(!unit.isDead(), "attack to dead unit");
    unit.setHP(unit.getHP() - damage);
    // The hit points are taken first, so isDead tells whether this blow killed. A kill scores the
    // full maximum: a unit of 50 that takes 20, 20 and a killing 20 brings 20 + 20 + 50 = 90.
    m_run.score.addUnitScore(unit, unit.isDead() ? unit.getMaxHP() : damage);
}

// Costs the story character no hit points: the score is a flat 1 and the knock-back is given a
// damage of 0.
void Hits::catchStoryCharacter(OVCharacter& unit) const {
    flinch(unit);
    m_run.camera.shake(1);
    hud().showCritical(criticalMarkPoint(unit), true);
    m_run.score.addUnitScore(unit, 1);
    if (m_run.bonuses.stats().princeMaxCombo)
        m_run.score.raiseCombo();
    ++unit.mind.hitCount;
    m_run.knockBack.makeCharacterKnockedByAttack(unit, 0, false, false);
}

void Hits::hitEnemy(const OVAttack& attack, OVCharacter& enemy) const {
    flinch(enemy);
    const bool critical = drawCritical(attack, enemy);
    float damage = powerOf(attack);
    if (critical) {
        showCritical(enemy);
        // With a power of 10, a criticalPower of 1 and an enemy of 400 maximum hit points, the
        // doubled blow of 20 is raised to 400 / 10 = 40.
        damage = std::max(damage * 2 * m_run.bonuses.stats().criticalPower, enemy.getMaxHP() / kMostCriticalHitsNeeded);
    }
    wound(enemy, damage);
    m_run.score.counters().countHit(RunScore::kindOf(enemy));
    // A critical hit only lifts the count to at least 1, while an ordinary one adds to it: 0
    // becomes 1 either way, but 3 stays 3 after a critical and becomes 4 otherwise.
    enemy.mind.hitCount = critical ? std::max(enemy.mind.hitCount, 1) : enemy.mind.hitCount + 1;
    m_run.knockBack.makeCharacterKnockedByAttack(enemy, damage, critical, false);

    if (enemy.isDead()) {
        enemy.setHPBarVisible(false);
        m_run.score.counters().killMarker = true;
        m_run.scene.setCoinPattern(&enemy, true);
        m_run.score.countKill(enemy);
    }
}

bool Hits::drawCritical(const OVAttack& attack, const OVCharacter& enemy) const {
    if (m_run.powers.isPoweredUp() || (m_run.bonuses.stats().angryCritical && enemy.getViewSide() == ViewSide::Left))
        return true;
    // Negative once the two bodies overlap, which is the row of certain criticals.
    const float gap = enemy.getAttackableRect().minX() - player().getAttackableRect().maxX();
    const auto row = std::ranges::find_if(kCriticalChances, [gap](CriticalChance row) { return gap < row.belowGap; });
    const float chance = row != std::end(kCriticalChances) ? row->chance : kFarCriticalChance;
    // The tries multiply the chance instead of being drawn one by one: at a gap of 70, the second
    // team with more than one effect left gets 0.2 * 3 = 0.6.
    const int tries = (player().getTeam() == Team::Second ? 2 : 1) + (attack.getEffectCount() > 1 ? 1 : 0);
    return ov::rnd::boolWithProbability(chance * static_cast<float>(tries));
}

float Hits::powerOf(const OVAttack& attack) const {
    const int kind = attack.getStat().typeId;
    const bool isAirAttack = kind == player().getAttackStat(PlayerAttack::kAir).typeId ||
                             kind == player().getAttackStat(PlayerAttack::kRidingAir).typeId;
    // A doublePower below 1, such as 0, counts as 1, so an air attack is never weaker than a
    // ground one.
    return m_run.bonuses.getAttackPower() * (isAirAttack ? std::max(m_run.bonuses.stats().doublePower, 1.f) : 1);
}
