/*
 * Holds the attacks of both sides from launch to removal, in one list for the player's side and
 * one for the enemy's. Launching runs an attack, lists it and adds it to the scene; after that the
 * hit boxes are refreshed and the retiring pass ages, judges and removes. Attacks of the player's
 * side need an offset to reach world coordinates, while the enemy's are used as they are. The hit
 * list links this code to the hits: an attack of ours that ends with an empty one can break the
 * combo, so an attack that must not count as a miss gets a name on it before launch.
 */
#include "Scene/Run/Combat/RunAttacks.h"

#include "DataManager/AttackSpriteManager.h"
#include "Scene/Run/RunSystems.h"

namespace {

// Counts only the ticks in which the attack was activated and effective, and limits our attacks
// alone; the enemy's stay until they are finished.
constexpr int kLongestAttackTicks = 10;
constexpr float kDodgedDistance = 100;
/// A falling attacker's blow is aimed this much later, and so lower.
constexpr float kFallingAimSeconds = 0.05f;
constexpr float kFootLength = 5;
constexpr float kGentlestFall = 10;
constexpr int kLevelsPerTrailStep = 6;

void removeAttack(OVAttack* attack) {
    AttackSpriteManager::sharedAttackSpriteManager()->removeAttackSprite(attack);
}

/// Removes the attacks for which `hasEnded` says so.
template <class Predicate>
void removeEnded(RunAttacks::Attacks& attacks, Predicate hasEnded) {
    std::erase_if(attacks, [&](OVAttack* attack) {
        // The count is raised before the test, so `hasEnded` already sees this pass included.
        if (attack->isActivatedAndEffective())
            attack->addCheckCount();
        if (!hasEnded(*attack))
            return false;
        removeAttack(attack);
        return true;
    });
}

} // namespace

void RunAttacks::updateOurBossAttack() const {
    player().setStatAndAttacks(true);
    player().initSpriteSheetOfAttacks(&m_run.scene, true);
    if (!run::shoots(player().getTeam()))
        return;

    // The trail of a shot doubles every few levels.
    const int steps = (userData().level() - 1) / kLevelsPerTrailStep;
    const int kind = player().getAttackStat(PlayerAttack::kGround).typeId;
    // Levels 1 to 6 give 0 steps and no particles, 7 to 12 give 5, 13 to 18 give 10 and 19 to 24
    // give 20. Zero steps is a case of its own because the shift would otherwise be by -1.
    if (AttackSpriteInfo* info = AttackSpriteManager::sharedAttackSpriteManager()->getSpriteInfo(kind))
        info->setMaxParticle(AttackPhase::Move, steps > 0 ? 5 << (steps - 1) : 0);
}

bool RunAttacks::ourBossAttack() {
    OurBoss& hero = player();
    if (m_run.scene.getState() != RunState::Running || hero.isDead() || hero.isDyingOrKnockedOut() ||
        m_run.flight.isFlying())
        return false;

    int slot = hero.isRiding() ? PlayerAttack::kRidingGround : PlayerAttack::kGround;
    // Asked only after the refusals above, so an air attack is not used up while she cannot
    // attack. An air attack also skips the check that a ground attack must pass.
    if (m_run.jumps.spendAirAttack())
        slot = hero.isRiding() ? PlayerAttack::kRidingAir : PlayerAttack::kAir;
    else if (!hero.isAttackExecutableNow(slot))
        return false;

    OVAttack* attack = hero.createAttack(slot);
    if (!attack)
        return false;
    attack->addEffectCount(m_run.bonuses.stats().attackCount + m_run.bonuses.ridden().attackCount);
    // With a name on its hit list it can never count as a miss.
    if (m_run.story.isPrincePhase())
        attack->addToHitList(&hero);
    attackToEnemyStarted(hero, *attack);
    return true;
}

void RunAttacks::makeOurBossAttack(float dt) {
    if (player().body.isInAir || player().getActionStatus() == ActionStatus::Fighting)
        return;
    // Looks from where she will be after this step. At x 1000 with speed 300, dt 0.1 and a reach
    // of 80, an enemy strictly between 1030 and 1110 sets off the swing.
    const float nearest = playerX() + dt * m_run.speed.getCurrent();
    const float farthest = nearest + player().getAttackStat(PlayerAttack::kGround).maxDistance;
    if (std::ranges::any_of(m_run.units.getEnemies(), [&](const OVCharacter* enemy) {
            return !enemy->isDyingOrKnockedOut() && enemy->getPositionX() > nearest && enemy->getPositionX() < farthest;
        }))
        ourBossAttack();
}

void RunAttacks::attackToEnemyStarted(OVCharacter& attacker, OVAttack& attack) {
    // Takes the higher of two points a foot's length apart, so that a step counts with its upper
    // edge. An empty optional compares lower than any height, so if one point has no ground the
    // other decides, and the result is empty only if both have none.
    const auto groundAt = [this](float x) {
        return std::max(m_run.track.getMapYWithX(x), m_run.track.getMapYWithX(x + kFootLength));
    };
    const AttackStat& stat = attack.getStat();
    const engine::Point from = m_run.units.worldPositionOf(attacker);

    // The blow lands a moment from now, so it is aimed from where the attacker will be by then.
    const float x = from.x + stat.startDelay * m_run.speed.getCurrent();
    const float seconds = stat.startDelay + (player().body.speed.y < 0 ? kFallingAimSeconds : 0);
    // The blow starts no lower than the ground; over a gap, -1 stands in for the missing ground.
    const float height = std::max(m_run.motion.predictHeight(attacker, seconds), groundAt(x).value_or(-1));

    if (stat.movementType == AttackMovementType::ToTargetPoint) {
        // The target lies half as far down as it lies ahead: a maxDistance of 200 aims 200 forward
        // and 100 down, before the offsets.
        const engine::Point target = engine::Point(x, height) + attacker.getAttackableRect().size.center() +
                                     stat.moveOffset + engine::Point(stat.maxDistance, -stat.maxDistance / 2);
        // Keeps the target from sinking below the track. Where there is no track under it, the
        // ground at the attacker serves, and failing that -1.
        const float floor = m_run.track.getMapYWithX(target.x).value_or(groundAt(from.x).value_or(-1));
        attack.setTargetPoint({target.x, std::max(target.y, floor)});
    }
    attack.runAttack(&attacker, height - from.y);
    // Places the hit box at once, so that the attack is not listed with a box that has yet to be
    // moved into the world.
    attack.updateEffectiveRect(worldOffsetOf(attack));
    m_ours.emplace_back(&attack);
    m_run.scene.addChild(&attack);
}

void RunAttacks::attackToOurStarted(OVCharacter* attacker, OVAttack& attack, engine::Point start, engine::Point move,
                                    OVAttackableObject* target) {
    // Set separately, since this form of runAttack is not given the attacker.
    attack.setAttacker(attacker);
    attack.runAttack(start, move, attack.getViewSide(), target);
    m_enemy.emplace_back(&attack);
    m_run.scene.addChild(&attack);
}

// An attack that moves with its attacker is offset by his position as well as by the scrolling:
// with 5000 scrolled and the attacker at (200, 80) the offset is (5200, 80). Without an attacker,
// or when it flies free, only the scrolling counts.
engine::Point RunAttacks::worldOffsetOf(const OVAttack& attack) const {
    const engine::Point scrolled{m_run.world.getScrolled(), 0};
    const OVAttackableObject* attacker = attack.getAttacker();
    return attacker && attack.getStat().goWithAttacker ? scrolled + attacker->getPosition() : scrolled;
}

void RunAttacks::updateEffectiveRects() const {
    for (OVAttack* attack : m_enemy)
        attack->updateEffectiveRect({});
    for (OVAttack* attack : m_ours)
        attack->updateEffectiveRect(worldOffsetOf(*attack));
}

void RunAttacks::retireAttacks() {
    retireEnemyAttacks();
    retireOurAttacks();
}

void RunAttacks::retireFinishedAttacks() {
    for (Attacks* side : {&m_enemy, &m_ours})
        removeEnded(*side, [](const OVAttack& attack) { return attack.isFinished(); });
}

void RunAttacks::retireEnemyAttacks() {
    const float behindPlayer = player().getAttackableRect().minX() - kDodgedDistance;
    for (const engine::Ref<OVAttack>& attack : m_enemy) {
        // A hazard counts as dodged once it has hit nobody and its right edge is more than 100
        // behind her body.
        const bool isDodged = Hazard::isHazard(*attack) && attack->getHitListCount() == 0 &&
                              attack->getEffectiveRect().maxX() < behindPlayer;
        // The hazard may stay listed for many more ticks; the flag makes it count for the quest
        // only once.
        if (isDodged && !attack->isDodged()) {
            attack->setIsDodged(true);
            hud().addQuestValue(InGameQuestType::Phoenix, 1);
        }
    }
    removeEnded(m_enemy, [](const OVAttack& attack) { return attack.isFinished(); });
}

void RunAttacks::retireOurAttacks() {
    // The test also judges the attack. That happens once per attack, because one that has ended is
    // removed in the same pass.
    removeEnded(m_ours, [this](const OVAttack& attack) {
        const bool hasEnded = attack.isFinished() || attack.getCheckCount() > kLongestAttackTicks;
        if (hasEnded)
            judgeEndedAttack(attack);
        return hasEnded;
    });

    // A swing on the ground is spent on its first victims; a dive sweeps on.
    const OurBoss& hero = player();
    // Shots, mounted attacks, dives falling faster than 10 and the prince phase are exempt, and
    // their attacks stay effective after a hit.
    if (run::shoots(hero.getTeam()) || hero.isRiding() || hero.body.speed.y < -kGentlestFall ||
        m_run.story.isPrincePhase())
        return;
    for (OVAttack* attack : m_ours)
        if (attack->getStat().goWithAttacker && attack->getHitListCount() > 0)
            attack->setIsEffective(false);
}

void RunAttacks::judgeEndedAttack(const OVAttack& attack) const {
    int& mostHit = m_run.score.counters().mostUnitsHitByOneAttack;
    mostHit = std::max(mostHit, attack.getHitListCount() - (attack.hasHit(&player()) ? 1 : 0));
    // The draw comes last, so chance is asked only about a real miss; when it comes out true, the
    // combo is spared.
    if (attack.getHitListCount() > 0 || m_run.story.isPrincePhase() ||
        ov::rnd::boolWithProbability(m_run.bonuses.getComboMissRate()))
        return;
    hud().resetCombo(true);
    m_run.score.recordComboBreak();
}

void RunAttacks::clearAttacks() {
    // Each list is emptied before its attacks are removed, so the loop runs over a separate copy
    // that nothing else can change. No attack is judged here, and the combo stays as it is.
    for (Attacks* side : {&m_enemy, &m_ours})
        std::ranges::for_each(std::exchange(*side, {}), removeAttack);
}
