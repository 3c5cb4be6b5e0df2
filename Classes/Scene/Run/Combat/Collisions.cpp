/*
 * Refreshes the boxes of units and attacks, then lets items, attacks, bodies and the pit act on
 * them in that order. The body pass sorts each meeting of the player and an enemy into a story
 * bump, a boss flight, a tread or a crash, and the first that fits wins. Treads are gathered over
 * all the enemies and answered by a single bounce. Deaths and wounds are passed on to the other
 * run systems.
 */
#include "Scene/Run/Combat/Collisions.h"

#include "Scene/Run/RunSystems.h"

using Motion = OVCharacter::Motion;

namespace {

constexpr float kRidingMargin = 10;
constexpr float kOnFootMargin = 5;
/// A fast fall may have sunk into the enemy for this long before a frame notices.
constexpr float kTreadLatenessSeconds = 0.05f;
constexpr float kHeadOnFlashSeconds = 0.5f;

bool canBeHit(const OVCharacter& unit) {
    return !unit.isDead() && unit.getActionStatus() != ActionStatus::Dying;
}

} // namespace

void Collisions::checkCollision() {
    // Everything below reads these boxes, so they must be brought up to date first.
    m_run.units.forEachUnit([this](OVCharacter& unit) { m_run.units.updateBodyBox(unit); });
    m_run.attacks.updateEffectiveRects();
    if (!player().isDead())
        m_run.items.collectTouchedItems();
    // Attacks go before bodies, so an enemy that a shot has just killed can no longer hurt the
    // player.
    checkAttacks();
    checkBodies();
    m_run.life.checkPit();
}

void Collisions::checkAttacks() const {
    const auto check = [this](const RunUnits::Units& units, const RunAttacks::Attacks& attacks) {
        for (OVCharacter* unit : units)
            for (OVAttack* attack : attacks)
                if (canBeHit(*unit) && attack->isActivatedAndEffective())
                    m_run.hits.overlapCheckAndAttackToAttackableObj(*attack, *unit);
    };
    // During an ejection our units are spared, but our own attacks still land.
    if (!m_run.rescues.isEjecting())
        check(m_run.units.getOurUnits(), m_run.attacks.getEnemyAttacks());
    check(m_run.units.getEnemies(), m_run.attacks.getOurAttacks());
}

void Collisions::checkBodies() {
    if (m_run.rescues.isEjecting() || player().getPositionY() < 0)
        return;
    bool hasTrodden = false;
    for (OVCharacter* enemy : m_run.units.getEnemies())
        hasTrodden |= checkAndRunCollisionForOurBoss(*enemy);
    if (hasTrodden)
        bounce();
}

bool Collisions::checkCharacterCollisionWithRect(const OVCharacter& unit, const engine::Rect& rect) const {
    const engine::Rect& body = unit.getCollisionAttackableRect();
    if (&unit != &player())
        return body.intersects(rect);
    const float margin = unit.isRiding() ? kRidingMargin : kOnFootMargin;
    // On foot a body 40 wide grows by 10 + 5 on each side, to 70, but by only 5 above and below.
    // Riding, the sides grow by 20 each, to 80.
    const float side = body.size.width / 4 + margin;
    return run::grown(body, {side, side, margin, margin}).intersects(rect);
}

bool Collisions::checkAndRunCollisionForOurBoss(OVCharacter& enemy) {
    const OurBoss& hero = player();
    if (hero.isDead() || hero.isDyingOrKnockedOut() || enemy.isDead() || enemy.isDyingOrKnockedOut() ||
        !checkCharacterCollisionWithRect(hero, enemy.getCollisionAttackableRect()))
        return false;

    // A prince is caught here whatever the outcome, so he can be neither trodden on nor crashed
    // into.
    if (m_run.story.isPrince(enemy)) {
        if (m_run.story.isCurrent(enemy) && isRunningInto(enemy))
            bumpStoryCharacter(enemy);
    } else if (m_run.bonuses.stats().bossFlight && !hero.isRiding() && enemy.getUnitType() == UnitType::Unique &&
               isDeepInside(enemy)) {
        // With this bonus, a boss met on foot sets off a flight where there would otherwise be a
        // crash.
        m_run.flight.runItemFlight();
    } else if (isTreadingOn(enemy)) {
        // Tested before the crash, so coming down on an enemy is harmless even when the boxes
        // overlap deeply.
        tread(enemy);
        return true;
    } else if (isRunningInto(enemy)) {
        crashInto(enemy);
    }
    return false;
}

bool Collisions::isTreadingOn(const OVCharacter& enemy) const {
    // Positive when the gap between them closes from above, be it that she falls or that the enemy
    // rises.
    const float closingSpeed = enemy.body.speed.y - player().body.speed.y;
    const float feet = player().getCollisionAttackableRect().minY();
    const engine::Rect& box = enemy.getCollisionAttackableRect();
    // The faster the fall, the deeper the feet may be. For a box from 0 to 80 and a closing speed
    // of 600, the limit is 40 - 30, so feet above 10 still tread.
    return closingSpeed > 0 && feet > box.minY() && feet > box.midY() - closingSpeed * kTreadLatenessSeconds &&
           !m_run.flight.isFlying();
}

void Collisions::tread(OVCharacter& enemy) const {
    Hits::flinch(enemy);
    const bool critical = ov::rnd::boolWithProbability(m_run.bonuses.stats().treadCriticalRate);
    if (critical)
        m_run.hits.showCritical(enemy);
    // A plain tread deals half of the full health, not of what is left: 100 for an enemy with a
    // maximum of 200, even if it is already wounded.
    const float damage = critical ? enemy.getMaxHP() : enemy.getMaxHP() / 2;
    m_run.hits.wound(enemy, damage);

    RunScore& score = m_run.score;
    // Has to follow the wound, which decides between a kill and a knock back.
    if (enemy.isDead()) {
        m_run.scene.setCoinPattern(&enemy, true);
        m_run.units.makeCharacterDead(enemy);
        score.counters().killMarker = true;
        score.countKill(enemy);
        score.setChallengeData(UnitChallengeDataType::KilledByTreading, enemy);
    } else {
        ++enemy.mind.hitCount;
        m_run.knockBack.makeCharacterKnockedByAttack(enemy, damage, false, true);
    }
    score.setChallengeData(UnitChallengeDataType::Trodden, enemy);
    if (!player().isRiding())
        score.setChallengeData(UnitChallengeDataType::TroddenOnFoot, enemy);
}

void Collisions::bounce() const {
    // Cleared before the bounce, so jumps made earlier do not count against her afterwards.
    m_run.jumps.ourBossResetJumpCount();
    m_run.jumps.ourBossJump(true);
    m_run.camera.zoom();
    playSound("tread");
    hud().addQuestValue(InGameQuestType::Tread, 1);
    hud().addQuestValue(InGameQuestType::TreadInARow, 1);
    m_run.score.counters().countTread();
    m_run.coins.setExtraGemPattern(m_run.bonuses.stats().treadGems + m_run.bonuses.ridden().treadGem);
}

bool Collisions::isDeepInside(const OVCharacter& enemy) const {
    const engine::Rect& hers = player().getCollisionAttackableRect();
    const engine::Rect& its = enemy.getCollisionAttackableRect();
    // A graze is not enough: one centre must lie in the other box. Spans 0 to 40 and 30 to 70
    // overlap, but their centres 20 and 50 are outside each other; with 15 to 55, the centre 35 is
    // inside.
    return hers.contains(its.center()) || its.contains(hers.center());
}

bool Collisions::isRunningInto(const OVCharacter& enemy) const {
    const bool isAboutToHitIt =
        player().getActionStatus() == ActionStatus::Fighting && enemy.getPositionX() > playerX();
    // An enemy that moves forward faster than the run is getting away, so touching it does no
    // harm. Nor does one ahead of her while she is fighting.
    return !player().isInvincible() && !isAboutToHitIt && enemy.body.speed.x <= m_run.speed.getCurrent() &&
           isDeepInside(enemy);
}

void Collisions::bumpStoryCharacter(OVCharacter& unit) const {
    m_run.knockBack.setCharacterKnockedOutSpeed(unit, KnockedOutState::Hit, true);
    unit.body.isInAir = true;
    unit.runFrightenedAnimation();
    m_run.scene.setCoinPattern(&unit, true);
}

/// Both fall over backwards when they meet head on, and forwards when she catches up with it.
void Collisions::crashInto(OVCharacter& enemy) const {
    // She runs to the right, so an enemy that looks left is facing her.
    const bool isHeadOn = enemy.getViewSide() == ViewSide::Left;
    const Motion fall = isHeadOn ? Motion::FallBack : Motion::FallFront;
    const bool isOnFoot = !player().isRiding();
    const DeathReason reason = enemy.getUnitType() == UnitType::Unique ? DeathReason::Boss : DeathReason::Enemy;
    // The enemy is thrown aside in either case, before it is known whether a protection saves her.
    m_run.knockBack.setCharacterKnockedOutSpeed(enemy, KnockedOutState::BumpedAside, true);
    enemy.runKnockedOutMotion(fall);
    // Caught up with from behind, the enemy is blamed even when a protection takes the blow.
    if (isOnFoot && !isHeadOn)
        factory().lastDeathReason = reason;
    if (m_run.life.spendProtection(isHeadOn ? kHeadOnFlashSeconds : 0))
        return;

    // When she is riding, neither a reason nor a killer is noted and she is not pushed back, but
    // makeOurBossDied below is still called.
    if (isOnFoot) {
        if (isHeadOn)
            m_run.knockBack.setCharacterKnockedOutSpeed(player(), KnockedOutState::PushedBack, true);
        factory().lastDeathReason = reason;
        m_run.score.counters().killer = RunScore::kindOf(enemy);
    }
    engine::log(isHeadOn ? "die @line 7140  " : "die @line 7178  ");
    m_run.life.makeOurBossDied(false, fall);
}
