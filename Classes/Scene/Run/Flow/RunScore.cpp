/*
 * Turns hits, catches, kills and distance into score, with the running figures in the player's
 * data and the challenge counters in `m_state`. During the run updateUIStatus refreshes the
 * distance that the getters read, while addUnitScore adds points. settleVehicle works out the
 * vehicle's bonuses and keeps them aside. settleRun adds the gold and score bonuses to the
 * figures, and only then pays out, fixes the final score and feeds the statistics.
 */
#include "Scene/Run/Flow/RunScore.h"

#include "DataManager/ChallengeManager.h"
#include "DataManager/StatisticsManager.h"
#include "Scene/Run/RunSystems.h"

namespace {

/// For a metre, and for each catch so far.
constexpr int kPointsByDifficulty[] = {10, 15, 20};
/// Scores are multiples of this.
constexpr int kScoreStep = 5;
constexpr int kAnyQuestTarget = 99999;

int roundedUp(float points) {
    // The division is done in floating point, so the fraction survives until `ceil`: 11 points
    // give 2.2, then 3 steps, then 15.
    return static_cast<int>(std::ceil(points / kScoreStep)) * kScoreStep;
}

int roundedDown(int points) {
    return points / kScoreStep * kScoreStep;
}

int figure(BasicStat id) {
    return UserData::sharedUserData()->getBasicStat(id);
}

int shareOf(BasicStat id, float rate) {
    return static_cast<int>(static_cast<float>(figure(id)) * rate);
}

int challengeShare() {
    return shareOf(BasicStat::UnitScore, ChallengeManager::sharedChallengeManager()->getChallengeBonusRate());
}

} // namespace

ChallengeUnit RunScore::kindOf(const OVCharacter& unit) {
    return {static_cast<int>(unit.getTeam()), unit.getObjectType() == ObjectType::Hero, unit.getIndex()};
}

int RunScore::pointsFor(float damage, float maxHP, bool isBoss) {
    // A unit without hit points counts as taken whole, which also avoids a division by zero: a
    // maxHP of 0 yields 5 points, or 10 for a boss.
    const float share = maxHP > 0 ? damage / maxHP : 1;
    // Worth grows far more slowly than hit points. For 1000 of them the base is about 7.9 + 5, so
    // one blow for the whole gives 15, or 30 for a boss. Each hit is rounded up by itself, so two
    // blows of 500 give 10 each, 20 together.
    return roundedUp((std::pow(maxHP, 0.3f) + 5) * share * (isBoss ? 2.f : 1.f));
}

int RunScore::getPointsPerMetre() const {
    return kPointsByDifficulty[static_cast<int>(difficulty())];
}

float RunScore::getMetres() const {
    return static_cast<float>(figure(BasicStat::Distance));
}

int RunScore::getDistanceScore() const {
    return figure(BasicStat::Distance) * getPointsPerMetre();
}

int RunScore::getCurrentTotalScore() const {
    return figure(BasicStat::UnitScore) + getDistanceScore();
}

int RunScore::getScoreWithBonuses() const {
    return getCurrentTotalScore() + m_state.challengeBonus + m_state.vehicleScoreBonus;
}

void RunScore::updateUIStatus() const {
    // The cast drops the started metre, so the distance score grows in whole steps of 10, 15 or 20
    // points.
    const int metres = static_cast<int>(m_run.world.getScrolled() / run::kPointsPerMetre);
    userData().setBasicStat(metres, BasicStat::Distance);
    hud().setDistance(metres);
    hud().setGold(figure(BasicStat::Gold));
}

void RunScore::addUnitScore(const OVCharacter& unit, float value) {
    int points = 0;
    int combo = 1;
    if (m_run.story.isCurrent(unit)) {
        // A catch neither raises the combo nor is multiplied by it, as `combo` stays 1.
        points = countCatch(unit);
    } else {
        raiseCombo();
        points = pointsFor(value, unit.getMaxHP(), unit.getUnitType() == UnitType::Unique);
        combo = hud().getComboCount();
    }
    // The cap limits the score only, while the spot below is given the full combo. With 15 points,
    // a combo of 30 and a cap of 20, the score grows by 300.
    userData().addBasicStat(points * std::min(combo, m_run.bonuses.getMaxCombo()), BasicStat::UnitScore);
    hud().showScoreSpot(m_run.world.toWindow(unit.getPosition()), points, combo);
}

/// Every catch of a run is worth more than the one before.
int RunScore::countCatch(const OVCharacter& unit) {
    RunChallengeCounters& counters = m_state.counters;
    ++counters.catches;
    if (!player().isRiding())
        ++counters.catchesOnFoot;
    // The -1 ends this count for the run: later catches raise it only from 0 upward.
    if (&unit == &m_run.story.getPrince()) {
        counters.princessCatchesBeforePrince = -1;
    } else {
        if (counters.princessCatchesBeforePrince >= 0)
            ++counters.princessCatchesBeforePrince;
        // A negative team would turn into a huge unsigned number, so this one test guards the
        // array at both ends.
        if (const auto team = static_cast<std::size_t>(unit.getTeam()); team < counters.princessCatches.size())
            ++counters.princessCatches[team];
    }

    // The count already includes this catch, so the third at 15 points is worth 45, or 90 while
    // powered up. With the bonus below and a full combo, 45 becomes 67.5 and rounds up to 70.
    int points = counters.catches * getPointsPerMetre() * (m_run.powers.isPoweredUp() ? 2 : 1);
    if (m_run.bonuses.stats().princeMaxCombo && hud().getComboCount() >= m_run.bonuses.getMaxCombo())
        points = roundedUp(static_cast<float>(points) * 1.5f);
    counters.catchPoints += points;
    return points;
}

void RunScore::raiseCombo() const {
    hud().showCombo();
    userData().setBasicStat(std::max(figure(BasicStat::HighestCombo), hud().getComboCount()), BasicStat::HighestCombo);
}

void RunScore::recordComboBreak() {
    // Zero stands for no break yet, so the first break with a score above 0 is the one that is
    // kept.
    if (int& score = m_state.counters.scoreAtFirstComboBreak; score == 0)
        score = getCurrentTotalScore();
}

void RunScore::countKill(const OVCharacter& unit) {
    if (unit.getUnitType() == UnitType::Unique)
        hud().addQuestValue(InGameQuestType::UniqueEnemy, 1);
    if (m_run.bonuses.stats().ironMaskQuest && RunUnits::isIronMask(unit))
        hud().setQuestValue(hud().getQuestType(), kAnyQuestTarget);
    hud().addQuestValue(InGameQuestType::Enemy, 1);
    setChallengeData(UnitChallengeDataType::Killed, unit);
    if (!player().isRiding())
        setChallengeData(UnitChallengeDataType::KilledOnFoot, unit);
}

void RunScore::setChallengeData(UnitChallengeDataType type, const OVCharacter& unit) {
    m_state.counters.units.add(type, kindOf(unit), unit.getUnitType() == UnitType::Unique);
}

void RunScore::settleVehicle() {
    const RunStats& stats = m_run.bonuses.stats();
    m_state.vehicleScoreBonus = roundedDown(shareOf(BasicStat::UnitScore, stats.vehicleScoreBonus));
    m_state.vehicleGoldBonus = shareOf(BasicStat::Gold, stats.vehicleGoldBonus);
    saveWithMountValue();
}

void RunScore::saveWithMountValue() {
    const auto save = [](BasicStat id, int value) { userData().setBasicStat(value, id, true); };
    // This has to be set before getScoreWithBonuses reads it for the final score below.
    m_state.challengeBonus = challengeShare();
    // The general copy goes first, so that the three saves after it replace the final score, the
    // elapsed time and the gold.
    for (int id = 0; id < kBasicStatCount; ++id)
        save(static_cast<BasicStat>(id), figure(static_cast<BasicStat>(id)));
    save(BasicStat::FinalScore, getScoreWithBonuses());
    save(BasicStat::ElapsedSeconds, static_cast<int>(stage().getStageTime()));
    save(BasicStat::Gold, figure(BasicStat::Gold) + m_state.vehicleGoldBonus);
}

// Meant for one call per run, since each call adds the bonuses to the figures again and pays the
// gold again.
void RunScore::settleRun() {
    const RunStats& stats = m_run.bonuses.stats();
    // Later lines read the figures raised here. A unit score of 1000 with a bonus of 0.1 becomes
    // 1100, and a challenge rate of 0.2 then gives 220 rather than 200. The gold is likewise paid
    // with its bonuses included.
    userData().addBasicStat(shareOf(BasicStat::UnitScore, stats.scoreBonus), BasicStat::UnitScore);
    userData().addBasicStat(shareOf(BasicStat::Gold, stats.goldBonus) + m_state.vehicleGoldBonus, BasicStat::Gold);
    userData().addGold(figure(BasicStat::Gold));
    userData().addGemNumber(figure(BasicStat::Gems));
    m_state.challengeBonus = roundedDown(challengeShare());
    userData().setBasicStat(getScoreWithBonuses(), BasicStat::FinalScore);
    // Comes last, so that the statistics receive the final score and the figures with their
    // bonuses.
    updateStatistics();
}

void RunScore::updateStatistics() {
    StatisticsManager& statistics = *StatisticsManager::sharedStatisticsManager();
    for (int i = 0; i < kBasicStatCount; ++i) {
        const auto id = static_cast<BasicStat>(i);
        statistics.setGroupValue(static_cast<float>(figure(id)), id);
    }
    for (int i = 0; i < kItemUseStatCount; ++i) {
        const auto id = static_cast<ItemUseStat>(i);
        statistics.setGroupValue(static_cast<float>(userData().getItemUseStat(id)), id);
    }
}

void RunScore::reset() {
    m_state = {};
    userData().clearRunFigures();
    // Each run counts itself once, and updateStatistics hands this 1 on with the other figures.
    userData().setBasicStat(1, BasicStat::Runs);
}
