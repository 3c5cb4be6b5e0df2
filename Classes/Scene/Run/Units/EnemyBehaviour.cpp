/*
 * Each pass over the enemies sets a pace and perhaps a move for a minion, while a boss takes a
 * path of its own. Most moves have two stages: the choice marks the unit's mind as pending and
 * shows an emoticon, whose callback makes the leap later. Since the unit may have been beaten or
 * passed by then, the leaping methods check it again. A leap overwrites the unit's speed and
 * returns its mind to idle, which lets it choose afresh. Positive x points ahead of the player, so
 * a negative speed is a charge at her.
 */
#include "Scene/Run/Units/EnemyBehaviour.h"

#include "Scene/Run/RunSystems.h"

using ov::rnd::boolWithProbability;
using ov::rnd::randBetween;

namespace {

// Speeds are at speed scale 1.
constexpr float kLeapSpeed = 400;
constexpr float kFastestLeapForward = 500;
constexpr float kDodgeLeapSpeed = 250;
constexpr float kDodgeLead = 100;

constexpr float kReactionSeconds = 0.1f;
constexpr float kGapWarningSeconds = 0.7f;
constexpr float kOrdealAvoidance = 400;
constexpr int kHitsToEnrage = 3;

/// How fast a unit comes at the player: every hit that it has taken makes it angrier.
struct Charge {
    float base;
    float perHit;
    float fastest;

    // The sign turns the result towards the player. With kMinionWalk a unit without hits gets -10,
    // one hit gives -40, and from five hits on (10 + 150 = 160) the cap holds it at -150.
    float speedOf(const OVCharacter& unit) const {
        return -std::min(fastest, base + perHit * static_cast<float>(unit.mind.hitCount));
    }
};
constexpr Charge kMinionWalk{10, 30, 150};
constexpr Charge kMinionPounce{40, 30, 150};
constexpr Charge kBossWalk{10, 40, 200};
constexpr Charge kBossPounce{50, 40, 200};

float xAfter(const OVCharacter& unit, float seconds) {
    return unit.getPositionX() + unit.body.speed.x * seconds;
}

} // namespace

void EnemyBehaviour::makeAllUnitsMove() {
    for (OVCharacter* enemy : m_run.units.getEnemies()) {
        OVCharacter& unit = *enemy;
        if (unit.isDead())
            continue;
        // Bosses branch off before the knocked-out test, because a knocked-out boss must still be
        // able to leap out of a pit.
        if (unit.getUnitType() == UnitType::Unique) {
            makeBossMove(unit);
            continue;
        }
        if (unit.isDyingOrKnockedOut())
            continue;
        m_run.story.keepAhead(unit);

        if (m_run.motion.isInPit(unit)) {
            unit.runFrightenedAnimation();
        } else if (m_run.story.isPrince(unit)) {
            m_run.story.choosePace(unit);
        } else if (player().isDead()) {
            unit.celebrateWin(m_run.speed.getScale());
        } else {
            // The pace changes only while the unit stands, but one in mid-air may still choose a
            // pounce, which then waits for its landing.
            if (m_run.motion.isStanding(unit))
                choosePace(unit);
            chooseMove(unit);
        }
    }
    m_run.story.showAlarm();
}

void EnemyBehaviour::choosePace(OVCharacter& unit) const {
    const float lead = unit.getPositionX() - playerX();
    if (unit.getPositionX() < m_run.zones[SpecialZone::UniqueEnemy].end && lead > run::screenWidth())
        unit.turnLeft();

    float wanted = unit.getWalkSpeed() * m_run.speed.getScale();
    if (unit.getViewSide() == ViewSide::Left) {
        // Without hits a minion only ambles: at a walk speed of 75 the -10 is halved, and the
        // random factor of 0.5 to 2 spreads it over -2.5 to -10.
        wanted = kMinionWalk.speedOf(unit);
        if (unit.mind.hitCount == 0)
            wanted *= unit.getWalkSpeed() / kMinionWalk.fastest * std::exp2(randBetween(-1.f, 1.f));
    }
    unit.runRunAnimation();
    // Out of sight it waits for the player.
    if (lead > 1.2f * run::screenWidth())
        wanted /= 100;

    // It starts at half speed, stops before it turns, and does not bother with small changes.
    float& speed = unit.body.speed.x;
    // For a steady wish of 100 the ticks give 0, 50, 100, since 100 / 50 just reaches the limit of
    // 2; from -40 they give 0, 50, 100 as well. The zero test must stay first, as the next branch
    // divides by the speed.
    if (speed == 0)
        speed = wanted / 2;
    else if (const float change = wanted / speed; change < 0)
        speed = 0;
    else if (change <= 0.5f || change >= 2)
        speed = wanted;
}

// The first matching branch wins. The urgent cases stand before the idle test, so a unit that is
// waiting for its emoticon can still jump a pit; below that test only idle units choose something
// new.
void EnemyBehaviour::chooseMove(OVCharacter& unit) {
    const BehaviourState state = unit.mind.state;
    const bool isIdle = state == BehaviourState::Idle;
    const bool isStanding = m_run.motion.isStanding(unit);
    const float alarmSeconds = unit.getAuxEffectDuration(AuxEffect::Exclamation);
    const auto announceDodge = [&] {
        announce(unit, BehaviourState::DodgePending, AuxEffect::Hammer, &EnemyBehaviour::makeCharacterDodge);
    };

    if (isStanding && state == BehaviourState::SuddenAttackPending && unit.getCurrentAuxEffect() == AuxEffect::None) {
        // The emoticon's callback does nothing if the unit is off the ground at that moment, and
        // the mind stays pending. This branch makes up for it once the unit stands and the
        // emoticon is gone.
        makeCharacterSuddenAttack(unit);
    } else if (isStanding && (isIdle || state == BehaviourState::GapWarned) && unit.body.speed.x >= 0 &&
               isNearOrdeal(unit.getPositionX())) { // NOLINT(bugprone-branch-clone)
        announceDodge();
    } else if (const float seconds = alarmSeconds + kReactionSeconds;
               isStanding && (isPitAt(xAfter(unit, seconds)) || isPitAt(xAfter(unit, seconds / 2)))) {
        // The point halfway is tested too, so that a short pit between the unit and the far point
        // is not overlooked.
        makeCharacterJumpToCrossTile(unit);
    } else if (!isIdle) {
        return;
    } else if (boolWithProbability(suddenAttackChance(unit))) {
        announce(unit, BehaviourState::SuddenAttackPending, AuxEffect::Angry,
                 &EnemyBehaviour::makeCharacterSuddenAttack);
    } else if (isStanding && isPitAt(xAfter(unit, alarmSeconds + kGapWarningSeconds))) {
        // A warning without a callback: at a steady speed it comes 0.6 seconds before the jump,
        // which the branch above starts once the pit is near enough.
        unit.mind.state = BehaviourState::GapWarned;
        unit.runAuxEffectAnimation(AuxEffect::Exclamation);
    } else if (wantsToDodge(unit)) {
        announceDodge();
    }
}

void EnemyBehaviour::announce(OVCharacter& unit, BehaviourState state, AuxEffect emoticon, Move move) {
    // The state keeps later ticks from choosing again while the emoticon shows. The callback holds
    // plain references to this object and to the unit, so both must still exist when it runs.
    unit.mind.state = state;
    unit.runAuxEffectAnimation(emoticon, engine::act::call([this, &unit, move] { (this->*move)(unit); }));
}

bool EnemyBehaviour::isGracePeriod() const {
    // The limit is 24 at map index 0 and 4 at index 5; from index 6 on it is zero or less, which
    // leaves no grace.
    return stage().getStageTime() < static_cast<float>(6 - stage().getMapIndex()) * 4;
}

bool EnemyBehaviour::isNearOrdeal(float x) const {
    return std::ranges::any_of(std::array{SpecialZone::RandomAttack, SpecialZone::Story, SpecialZone::LongJump},
                               [&](SpecialZone zone) {
                                   // For a start at 5000 this holds between 4600 and 5000, both
                                   // ends excluded; a unit that has reached the zone no longer
                                   // counts.
                                   const float start = m_run.zones[zone].start;
                                   return x < start && x > start - kOrdealAvoidance;
                               });
}

float EnemyBehaviour::suddenAttackChance(const OVCharacter& unit) const {
    const float uniqueZoneEnd = m_run.zones[SpecialZone::UniqueEnemy].end;
    // While the end of the unique enemy's zone is still a screen or more ahead of the player, a
    // pounce need not be well aimed.
    if (playerX() + run::screenWidth() > uniqueZoneEnd && !wouldPounceLand(unit))
        return 0;
    if (unit.getPositionX() < m_run.zones[SpecialZone::RandomAttack].end)
        return 1;

    const int boldness = progress() + (difficulty() == DifficultyMode::Normal ? 0 : 2);
    const int hits = unit.mind.hitCount;
    // With boldness 4 and one hit this is 2 * 3 * 0.015 = 0.09 for each roll; three hits raise it
    // to 1 before the difficulty is applied.
    const float chance =
        hits >= kHitsToEnrage
            ? 1
            : std::min(1.f, std::sqrt(static_cast<float>(boldness)) * static_cast<float>(2 * hits + 1) * 0.015f);
    // Hell knows no grace period. Until the player is 500 past the zone, 0.09 becomes (0.27 + 0.5)
    // / 4 = 0.19; after that it is halved to 0.045.
    if (difficulty() == DifficultyMode::Hell)
        return playerX() < uniqueZoneEnd + 500 ? (3 * chance + 0.5f) * 0.25f : chance * 0.5f;
    return isGracePeriod() ? 0 : chance;
}

/// A pounce must start neither too near to answer nor too far to matter, and over solid ground.
bool EnemyBehaviour::wouldPounceLand(const OVCharacter& unit) const {
    const float seconds = unit.getAuxEffectDuration(AuxEffect::Angry) + kReactionSeconds;
    // Dividing by the scale widens the window as the run gets faster: at scale 1.5 it covers leads
    // from 180 to 525.
    const float lead = leadAfter(unit, seconds) / m_run.speed.getScale();
    return lead >= 120 && lead <= 350 && !isPitAt(xAfter(unit, seconds) + 20) &&
           !(m_run.motion.isCharacterOnTheGround(unit) && isPitAt(xAfter(unit, seconds / 2)));
}

bool EnemyBehaviour::wantsToDodge(const OVCharacter& unit) const {
    if (unit.body.isInAir || unit.getViewSide() != ViewSide::Right || unit.mind.dodgesLeft <= 0)
        return false;
    if (difficulty() == DifficultyMode::Normal && isGracePeriod())
        return false;
    // The lead is judged for the moment when the emoticon ends, since the leap starts only then.
    // At progress 4 the roll succeeds with 0.05 + 0.05 * 2 = 0.15.
    const float seconds = unit.getAuxEffectDuration(AuxEffect::Hammer);
    const float lead = leadAfter(unit, seconds);
    return lead > 100 && lead < 200 && m_run.track.hasGroundAt(xAfter(unit, seconds) + 200 * m_run.speed.getScale()) &&
           boolWithProbability(0.05f + 0.05f * std::sqrt(static_cast<float>(progress())));
}

bool EnemyBehaviour::isPitAt(float x, float width) const {
    // Both points must lack ground, so a crack narrower than the width does not count as a pit.
    return !m_run.track.hasGroundAt(x) && !m_run.track.hasGroundAt(x + width);
}

float EnemyBehaviour::leadAfter(const OVCharacter& unit, float seconds) const {
    return xAfter(unit, seconds) - (playerX() + m_run.speed.getCurrent() * seconds);
}

bool EnemyBehaviour::canAct(const OVCharacter& unit) const {
    return !unit.isDead() && !unit.isDyingOrKnockedOut() && unit.getPositionX() >= playerX() &&
           m_run.motion.isCharacterOnTheGround(unit);
}

void EnemyBehaviour::leap(OVCharacter& unit, engine::Point speed) const {
    unit.body.speed = speed;
    unit.body.isInAir = true;
    unit.mind.state = BehaviourState::Idle;
}

float EnemyBehaviour::landingX(const OVCharacter& unit) const {
    // A leap is back at its starting height after 2 * v / g seconds: at gravity 1000 a lift of 250
    // lasts half a second. Ground at another height is not allowed for.
    return xAfter(unit, 2 * unit.body.speed.y / m_run.speed.getGravity());
}

void EnemyBehaviour::makeCharacterDodge(OVCharacter& unit) {
    if (!canAct(unit))
        return;
    const float scale = m_run.speed.getScale();
    // Built on the run's target speed, so the unit gains 100 * scale per second on a player who
    // runs at that speed.
    leap(unit, {m_run.speed.getTarget() + kDodgeLead * scale, kDodgeLeapSpeed * scale});
    // Spent only when the leap happens, so a dodge that canAct refuses costs nothing.
    --unit.mind.dodgesLeft;
    unit.turnRight();
    unit.runRunAnimation();
    if (isPitAt(landingX(unit) + 30, 10))
        unit.runFrightenedAnimation();
}

void EnemyBehaviour::makeCharacterJumpToCrossTile(OVCharacter& unit) {
    if (!canAct(unit))
        return;
    const float scale = m_run.speed.getScale();
    // Must be read before leap() overwrites the speed.
    const bool isFleeing = unit.body.speed.x >= 0;
    unit.turn(isFleeing ? ViewSide::Right : ViewSide::Left);
    // A walk speed of 150 gives 400, and from 200 on the cap of 500 holds, both before scaling.
    const float forward = std::min(2 * unit.getWalkSpeed() + 100, kFastestLeapForward) * scale;
    leap(unit, {isFleeing ? forward : kMinionWalk.speedOf(unit), kLeapSpeed * scale});
    if (isPitAt(landingX(unit) + 10, 10))
        unit.runFrightenedAnimation();
}

void EnemyBehaviour::makeCharacterSuddenAttack(OVCharacter& unit) {
    if (!canAct(unit))
        return;
    unit.turnLeft();
    if (unit.body.isInAir) {
        // A unit can pass canAct with isInAir still set; it then shows the emoticon once more and
        // tries again when that ends.
        announce(unit, unit.mind.state, AuxEffect::Angry, &EnemyBehaviour::makeCharacterSuddenAttack);
        return;
    }
    const bool isBoss = unit.getUnitType() == UnitType::Unique;
    engine::Point speed{(isBoss ? kBossPounce : kMinionPounce).speedOf(unit), kLeapSpeed * m_run.speed.getScale()};
    if (isBoss) {
        unit.runWalkAnimation();
    } else {
        unit.runRunAnimation();
        if (difficulty() == DifficultyMode::Hell) {
            // The factor lies between 0.81 and 1.21, so pounces differ in length, and about half
            // of them in height too.
            speed.x *= run::squared(randBetween(0.9f, 1.1f));
            if (boolWithProbability(0.5f))
                speed.y *= run::squared(randBetween(0.9f, 1.1f));
        }
    }
    leap(unit, speed);
}

void EnemyBehaviour::makeBossMove(OVCharacter& boss) {
    if (boss.isDead() || boss.getActionStatus() == ActionStatus::Dying)
        return;
    const float scale = m_run.speed.getScale();
    const float lead = boss.getPositionX() - playerX();
    const bool hasWon = player().isDead();
    if (lead < -50) {
        if (hasWon)
            boss.celebrateWin(scale);
        return;
    }
    if (hasWon)
        boss.stopAuxEffectAnimation();
    else if (boss.getCurrentAuxEffect() != AuxEffect::Angry)
        boss.runAuxEffectAnimation(AuxEffect::Angry);

    // No pit rids the player of a boss: it leaps out again.
    if (boss.body.speed.y < 0 && m_run.motion.isInPit(boss)) {
        // The further ahead the boss is, the shorter it leaps: at scale 1 and a lead of 350 it
        // gets 500 / 1.5 = 333, and half of that once the player is dead.
        const float restraint = (lead > 450 ? 2 : lead > 300 ? 1.5f : 1) * (hasWon ? 2.f : 1.f);
        boss.turnRight();
        boss.body.speed = {kFastestLeapForward * scale / restraint, kLeapSpeed * scale};
        boss.body.isInAir = true;
        boss.runWalkAnimation();
    }
    if (boss.getActionStatus() == ActionStatus::KnockedOut || !m_run.motion.isStanding(boss))
        return;

    boss.stopActionSequence();
    boss.runWalkAnimation();
    const bool isUnhurt = boss.getHP() >= boss.getMaxHP();
    if (hasWon) {
        // An unhurt boss bides its time: beyond a screen it strolls away if there is ground ahead,
        // and beyond 250 it creeps closer. A hurt one charges from any distance.
        boss.celebrateWin(scale);
    } else if (isUnhurt && lead > run::screenWidth() && !isPitAt(boss.getPositionX() + 50, 10)) {
        boss.body.speed = {50, 0};
        boss.turnRight();
    } else if (isUnhurt && lead > 250) {
        boss.body.speed = {-10, 0};
        boss.turnLeft();
    } else {
        // Turning costs a tick at rest. From the next one it walks at -10 without hits, or at -50
        // after one.
        const bool mustTurn = boss.getViewSide() == ViewSide::Right || boss.body.speed.x > 0;
        boss.body.speed = {mustTurn ? 0 : kBossWalk.speedOf(boss), 0};
        boss.turnLeft();
        pounceIfJumpedOver(boss, lead);
    }
}

void EnemyBehaviour::pounceIfJumpedOver(OVCharacter& boss, float lead) {
    // Lead over closing speed is the time until the two meet: 300 against -10 closes a lead of 155
    // in half a second. The test for a positive speed also guards that division.
    const float closingSpeed = m_run.speed.getCurrent() - boss.body.speed.x;
    if (lead < 300 && closingSpeed > 0 &&
        m_run.motion.predictHeight(player(), lead / closingSpeed) > boss.getPositionY() + 10)
        makeCharacterSuddenAttack(boss);
}
