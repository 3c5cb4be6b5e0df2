#pragma once

#include "DataManager/Challenges/RunChallengeCounters.h"
#include "OVClasses/OVCharacter.h"
#include "Scene/Run/RunSystem.h"

/// The run's figures. Score, gold and distance are kept in the player's data, where the result screens and the
/// statistics find them; the many small counts that challenges test are kept here.
class RunScore : public RunSystem {
public:
    using RunSystem::RunSystem;

    static ChallengeUnit kindOf(const OVCharacter& unit);
    /// What taking `damage` of a unit's hit points is worth, before the combo.
    static int pointsFor(float damage, float maxHP, bool isBoss);

    RunChallengeCounters& counters() { return m_state.counters; }

    /// As of the last tick.
    float getMetres() const;
    int getDistanceScore() const;
    int getCurrentTotalScore() const;
    int getChallengeBonus() const { return m_state.challengeBonus; }
    int getVehicleScoreBonus() const { return m_state.vehicleScoreBonus; }

    /// Measures the distance, and shows it with the gold.
    void updateUIStatus() const;

    /// For the current story character any value is a catch.
    void addUnitScore(const OVCharacter& unit, float value);
    void raiseCombo() const;
    void recordComboBreak();
    /// Tells the quest and the challenges of a kill.
    void countKill(const OVCharacter& unit);
    void setChallengeData(UnitChallengeDataType type, const OVCharacter& unit);

    /// A vehicle's bonuses count for what was earned while it was ridden.
    void settleVehicle();
    /// Adds all bonuses, pays the player, and feeds the statistics.
    void settleRun();

    void reset();

private:
    struct State {
        RunChallengeCounters counters;
        int challengeBonus = 0;
        int vehicleScoreBonus = 0;
        int vehicleGoldBonus = 0;
    };

    int getPointsPerMetre() const;
    int countCatch(const OVCharacter& unit);
    int getScoreWithBonuses() const;
    void saveWithMountValue();
    static void updateStatistics();

    State m_state;
};
