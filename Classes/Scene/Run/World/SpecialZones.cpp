/*
 * Decides what the next stretch of track is for and remembers where the newest zones lie. start
 * sets the odds, drawKind picks a kind and shifts them, and mark must then record the placed
 * stretch, because the next draw reads both the previous kind and the ranges. The long jump has
 * two flags of its own: one from placing until the warning, the other from the warning until the
 * landing is counted.
 */
#include "Scene/Run/World/SpecialZones.h"

#include "Scene/Run/RunSystems.h"

#include <span>

using ov::rnd::boolWithProbability;

namespace {

/// Each zone makes its own kind less likely next time, by raising the random attacks' share to one of these powers.
struct Mix {
    float randomAttackShare;
    float longJumpExponent;
    float randomAttackExponent;
};
constexpr Mix kMixByPhaseType[] = {{0.5f, 0.5f, 1.5f}, {0.65f, 0.4f, 1.3f}, {0.35f, 0.6f, 1.7f}};

struct Rate {
    float growth;
    float maximum;
};
constexpr Rate kRateByPhaseRate[] = {{0.01f, 0.2f}, {0.03f, 0.3f}, {0.15f, 1}};
constexpr int kHellPhaseRate = 2;

constexpr float kFirstUniqueEnemyShare = 0.5f;
constexpr float kGrowthAfterFirstSubstage = 0.03f;
constexpr float kProbabilityAfterZone = 0.25f;
constexpr float kLowestProbability = 0.001f;
constexpr float kLowestShare = 0.01f;
constexpr float kHighestShare = 0.99f;

constexpr float kQuietSecondsNormal = 20;
constexpr float kQuietSecondsHard = 8;
constexpr float kLongJumpWarningSeconds = 1.3f;

template <class Row, std::size_t N>
const Row& rowOrFirst(const Row (&table)[N], int index) {
    // An index outside the table falls back to the first row.
    return table[index >= 0 && index < static_cast<int>(N) ? index : 0];
}

} // namespace

void SpecialZones::start() {
    const Mix& mix = rowOrFirst(kMixByPhaseType, stage().getSpecialPhaseType());
    m_state.uniqueEnemyShare = kFirstUniqueEnemyShare;
    m_state.randomAttackShare = mix.randomAttackShare;
    m_state.longJumpExponent = mix.longJumpExponent;
    m_state.randomAttackExponent = mix.randomAttackExponent;

    const bool isHell = difficulty() == DifficultyMode::Hell;
    const Rate& rate = rowOrFirst(kRateByPhaseRate, isHell ? kHellPhaseRate : stage().getSpecialPhaseRate());
    m_state.growth = rate.growth;
    m_state.maximum = rate.maximum;
}

void SpecialZones::raiseGrowth() {
    if (stage().getSubstageIndex() > 0)
        m_state.growth = std::max(m_state.growth, kGrowthAfterFirstSubstage);
}

bool SpecialZones::isStoryDue() const {
    // The newest story zone must lie behind her, or a second would be laid before she has passed
    // the first.
    return !player().isDead() && hud().isQuestCompleted() && playerX() > (*this)[SpecialZone::Story].end;
}

bool SpecialZones::mustBePlain(bool first) const {
    // This comes before all other conditions, so the stretch after a unique enemy may be special
    // even in flight or early in the stage.
    if (m_state.previousKind == SpecialZone::UniqueEnemy)
        return false;
    const bool isNormal = difficulty() == DifficultyMode::Normal;
    // On Normal, two special stretches never follow each other directly, unless a unique enemy's
    // was marked in between.
    return first || m_run.flight.isFlying() || m_run.units.hasLiveUniqueEnemy() ||
           stage().getStageTime() < (isNormal ? kQuietSecondsNormal : kQuietSecondsHard) ||
           (isNormal && m_state.wasJustPlaced);
}

SpecialZone SpecialZones::drawKind(bool first) {
    SpecialZone kind = SpecialZone::Plain;
    if (!m_run.track.getTiles().empty()) {
        if (isStoryDue())
            kind = SpecialZone::Story;
        else if (!mustBePlain(first) && boolWithProbability(m_state.probability))
            kind = drawSpecialKind();
    }
    // Must come after the draw, which still reads the flag of the previous stretch. A unique enemy
    // does not count as placed, so the probability keeps growing after it.
    m_state.wasJustPlaced = kind != SpecialZone::Plain && kind != SpecialZone::UniqueEnemy;

    // A placed zone cuts a probability of 0.2 to 0.05; otherwise a growth of 0.03 lifts 0.28 to
    // the maximum of, say, 0.3.
    const float next =
        m_state.wasJustPlaced ? m_state.probability * kProbabilityAfterZone : m_state.probability + m_state.growth;
    m_state.probability = std::max(kLowestProbability, std::min(next, m_state.maximum));
    return kind;
}

SpecialZone SpecialZones::drawSpecialKind() {
    float& uniqueShare = m_state.uniqueEnemyShare;
    float& attackShare = m_state.randomAttackShare;
    SpecialZone kind = SpecialZone::UniqueEnemy;
    if (difficulty() == DifficultyMode::Hell && !m_state.wasJustPlaced && boolWithProbability(uniqueShare)) {
        // Squaring makes another unique enemy rarer (0.5 to 0.25); the root in the other branch
        // makes it likelier again (0.5 to 0.71).
        uniqueShare = run::squared(uniqueShare);
    } else {
        // Only one long jump is remembered, so there is no second before the player has reached the first.
        const bool isAttack = boolWithProbability(attackShare) || playerX() < (*this)[SpecialZone::LongJump].start;
        kind = isAttack ? SpecialZone::RandomAttack : SpecialZone::LongJump;
        // With exponents 1.5 and 0.5, a share of 0.5 falls to 0.35 after an attack and rises to
        // 0.71 after a long jump. An attack forced by a pending long jump shifts it too.
        attackShare = std::pow(attackShare, isAttack ? m_state.randomAttackExponent : m_state.longJumpExponent);
        uniqueShare = std::sqrt(uniqueShare);
    }
    // At exactly 0 or 1 powers and roots change nothing, and one kind would never come again.
    uniqueShare = std::clamp(uniqueShare, kLowestShare, kHighestShare);
    attackShare = std::clamp(attackShare, kLowestShare, kHighestShare);
    return kind;
}

void SpecialZones::mark(SpecialZone zone, ZoneRange range, float groundLength) {
    m_state.previousKind = zone;
    if (zone == SpecialZone::Plain)
        return;
    m_state.ranges[static_cast<std::size_t>(zone)] = range;
    if (zone != SpecialZone::UniqueEnemy)
        m_state.substageStart += groundLength;
    if (zone == SpecialZone::LongJump)
        m_state.isLongJumpAhead = true;
}

void SpecialZones::resetSpecialPhaseAfterX(float x) {
    // Has to be checked before the ranges are cut, since afterwards no start lies beyond x.
    if ((*this)[SpecialZone::LongJump].start > x)
        m_state.isLongJumpAhead = false;
    for (ZoneRange& range : std::span(m_state.ranges).subspan(static_cast<std::size_t>(SpecialZone::RandomAttack)))
        range = {std::min(range.start, x), std::min(range.end, x)};
}

void SpecialZones::warnOfLongJump() {
    const float speed = m_run.speed.getCurrent();
    // A world that stands still or moves back gives no usable time to the gap, so the warning
    // waits. It also waits during a flight.
    if (!m_state.isLongJumpAhead || m_run.flight.isFlying() || speed <= 0)
        return;
    // At speed 500 the warning comes 650 units before the gap. If the gap's start is already
    // reached, the jump is dropped without an announcement and no landing counts for it.
    const float secondsToGap = ((*this)[SpecialZone::LongJump].start - playerX()) / speed;
    if (secondsToGap > kLongJumpWarningSeconds)
        return;
    m_state.isLongJumpAhead = false;
    if (secondsToGap > 0) {
        hud().showLongJump(secondsToGap);
        m_state.isLongJumpAnnounced = true;
    }
}

void SpecialZones::countLongJumpOnLanding() {
    if (!m_state.isLongJumpAnnounced || hud().isLongJumpWarned())
        return;
    // Cleared at once, so that one announcement counts one landing.
    m_state.isLongJumpAnnounced = false;
    hud().addQuestValue(InGameQuestType::LongJump, 1);
    userData().addBasicStat(1, BasicStat::LongJumps);
}

void SpecialZones::cancelLongJump() {
    // Without the flag the next landing counts nothing. A further long jump already laid ahead
    // keeps its own flag and is still announced.
    m_state.isLongJumpAnnounced = false;
    hud().hideLongJump();
}
