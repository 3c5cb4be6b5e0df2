#pragma once

#include "DataManager/GameTypes.h"

#include <array>

/// What can happen to an enemy.
enum class UnitChallengeDataType {
    Killed = 0,
    Trodden = 1,
    KilledByTreading = 2,
    LeftBehind = 3,
    KilledOnFoot = 4,
    TroddenOnFoot = 5,
};

/// A kind of unit, as a challenge names it.
struct ChallengeUnit {
    int team = -1;
    bool isHero = false;
    int index = -1;

    bool operator==(const ChallengeUnit&) const = default;
};

/// How often each thing happened to each kind of enemy in one run.
class UnitTally {
public:
    /// A unit outside the table of teams and indexes still counts towards the totals.
    void add(UnitChallengeDataType type, ChallengeUnit unit, bool isBoss);

    int ofUnit(UnitChallengeDataType type, ChallengeUnit unit) const;
    int ofBosses(UnitChallengeDataType type) const { return m_counts[static_cast<std::size_t>(type)].bosses; }
    int total(UnitChallengeDataType type) const { return m_counts[static_cast<std::size_t>(type)].total; }

private:
    static constexpr int kTeams = 4;
    static constexpr int kIndexes = 10;

    struct Counts {
        int units[kTeams][2][kIndexes] = {};
        int bosses = 0;
        int total = 0;
    };

    static bool isInTable(ChallengeUnit unit);

    std::array<Counts, 6> m_counts;
};

/// What a run counts for the challenges, beside the basic stats in UserData. A default one is a run not yet begun.
/// Lengths are in points.
struct RunChallengeCounters {
    static constexpr ChallengeUnit kNoUnit{.team = 3, .isHero = false, .index = -1};

    int mapIndex = 0;
    DifficultyMode difficulty = DifficultyMode::Normal;
    UnitTally units;

    int catches = 0;
    int catchesOnFoot = 0;
    int catchPoints = 0;
    /// -1 once the prince is caught.
    int princessCatchesBeforePrince = 0;
    /// By the princess's team.
    std::array<int, 3> princessCatches{};

    float hyperFlightStart = 0;
    float hyperFlightDistance = 0;

    int longestHitStreak = 0;
    int hitStreak = 0;
    ChallengeUnit lastHitUnit = kNoUnit;

    int longestTreadStreak = 0;
    int treadStreak = 0;

    float longestStretchWithoutKill = 0;
    float stretchStart = 0;
    bool killMarker = false;

    /// 0 until an attack misses or the player dies.
    int scoreAtFirstComboBreak = 0;
    int overtakes = 0;
    int mostUnitsHitByOneAttack = 0;
    int phoenixSaves = 0;
    /// The enemy whose side contact ended the run.
    ChallengeUnit killer = kNoUnit;

    /// An attack hit an enemy other than the story character.
    void countHit(ChallengeUnit unit);
    /// A tread; landing sets `treadStreak` back to 0.
    void countTread();
    /// Once a tick, with the player's position; a kill sets `killMarker`.
    void measureStretchWithoutKill(float position);
};

/// A run that has ended, as the challenges see it.
struct FinishedRun {
    const RunChallengeCounters& counters;
    bool isTutorial = false;
    DeathReason deathReason = DeathReason::None;
    /// The unit score plus the distance score.
    int currentTotalScore = 0;
};
