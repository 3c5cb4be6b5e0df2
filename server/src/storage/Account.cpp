/*
 * Keeps two weeks of scores per account and works out a rival's weekly score from its id and the
 * week.
 */
#include "storage/Account.h"

#include <algorithm>

namespace server {

int Account::scoreInWeek(std::int64_t number) const {
    if (kind == AccountKind::Rival) {
        // Scattered, but the same whenever it is asked.
        const std::int64_t badLuckPercent = (id * 7919 + number * 104729 + id * number) % 101;
        // A best of 1000, a swing of 30 and bad luck of 50 give 1000 - 150 = 850.
        return int(bestScore - bestScore * badLuckPercent * swingPercent / 10000);
    }
    if (number == week)
        return weekScore;
    return number == week - 1 ? previousScore : 0;
}

void Account::recordRun(std::int64_t currentWeek, int score, const Loadout& used) {
    if (currentWeek != week) {
        // Read before week changes; a gap of two weeks gives 0.
        previousScore = scoreInWeek(currentWeek - 1);
        weekScore = 0;
        week = currentWeek;
    }
    if (score > weekScore) {
        weekScore = score;
        loadout = used;
    }
    bestScore = std::max(bestScore, score);
}

} // namespace server
