/*
 * Replaces the ranking by made-up rivals and puts the player last with a score of 0. The list is
 * filled in the order given and not sorted here, so the scores must come best first.
 */
#include "Base/Account/OVAccount.h"
#include "DataManager/RankingManager.h"
#include "driver/Command.h"

#include <fmt/format.h>

namespace driver {
namespace {

// Rivals count up from here: the first gets 1002, the second 1003.
constexpr int kFirstRivalId = 1002;

const Command rivals("rivals SCORE...", "puts rivals with these scores, best first, above the player in the ranking",
                     [](Call& call) {
                         const ov::OVAccount& account = *ov::OVAccount::sharedAccount();
                         require(!account.getId().empty(), "nobody is logged in");
                         RankingManager& ranking = *RankingManager::sharedRankingManager();
                         ranking.reset();
                         for (int i = 0; call.has(i); ++i)
                             ranking.addRanking(call.integer(i), fmt::format("Rival {}", i + 1),
                                                std::to_string(kFirstRivalId + i), true);
                         // Taken before the player is added, the number of rivals is the player's
                         // own index: after three rivals it is 3.
                         ranking.setIndexOfMe(ranking.nUsers());
                         ranking.addRanking(0, account.getName(), account.getId(), false);
                     });

} // namespace
} // namespace driver
