/*
 * Updates a run's tallies and records while its events come in. Records are raised as a streak or
 * stretch grows, so nothing has to be closed when the run ends.
 */
#include "DataManager/Challenges/RunChallengeCounters.h"

#include <algorithm>

bool UnitTally::isInTable(ChallengeUnit unit) {
    return unit.team >= 0 && unit.team < kTeams && unit.index >= 0 && unit.index < kIndexes;
}

void UnitTally::add(UnitChallengeDataType type, ChallengeUnit unit, bool isBoss) {
    Counts& counts = m_counts[static_cast<std::size_t>(type)];
    // The test must come before the access, since an index of -1, as in kNoUnit, would reach
    // outside the array.
    if (isInTable(unit))
        ++counts.units[unit.team][unit.isHero][unit.index];
    if (isBoss)
        ++counts.bosses;
    ++counts.total;
}

int UnitTally::ofUnit(UnitChallengeDataType type, ChallengeUnit unit) const {
    return isInTable(unit) ? m_counts[static_cast<std::size_t>(type)].units[unit.team][unit.isHero][unit.index] : 0;
}

void RunChallengeCounters::countHit(ChallengeUnit unit) {
    if (unit == lastHitUnit) {
        longestHitStreak = std::max(longestHitStreak, ++hitStreak);
    } else {
        hitStreak = 1;
        lastHitUnit = unit;
    }
}

void RunChallengeCounters::countTread() {
    longestTreadStreak = std::max(longestTreadStreak, ++treadStreak);
}

void RunChallengeCounters::measureStretchWithoutKill(float position) {
    // The tick after a kill only moves the start. From a start at 100, position 350 makes a
    // stretch of 250.
    if (killMarker) {
        killMarker = false;
        stretchStart = position;
    } else {
        longestStretchWithoutKill = std::max(longestStretchWithoutKill, position - stretchStart);
    }
}
