/*
 * Builds the friends' ranking of the week, the global best list and the settlement of the week
 * before. Both weekly paths start from standings, which orders the caller and friends on the
 * server's side, and pass through knownToDevice before rows go out. Settlement runs on two week
 * numbers in the save: settleLastWeek raises the rewarded one when it handles the reward, and
 * confirmWeek later copies it to the confirmed one. Until the two agree on the current week, the
 * old result is sent again, but its reward is not.
 */
#include "requests/Rankings.h"

#include "requests/Friends.h"
#include "requests/Mail.h"
#include "service/Endpoint.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace server {

namespace {

constexpr int kGlobalRows = 30;
// Both keys hold the week in which a result was settled, not the week that was played: settling
// week 119 during week 120 stores 120.
constexpr const char* kConfirmedWeekKey = "week.confirmed";
constexpr const char* kRewardedWeekKey = "week.rewarded";

// Sent to the client as its number, 0 to 2, so the order is part of the protocol.
enum class GiftCode { Never, Allowed, AlreadySent };

/// The caller and their friends, the week's highest score first.
std::vector<Account> standings(Call& call, std::int64_t week) {
    std::vector<Account> accounts = friendsOf(call);
    accounts.push_back(call.account);
    // The negated score puts high scores first, and equal scores fall back to the lower id, which
    // keeps places stable between calls. Scores of 500 for id 7, 500 for id 3 and 900 for id 9
    // give the order 9, 3, 7.
    std::ranges::sort(accounts, {},
                      [&](const Account& account) { return std::pair(-account.scoreInWeek(week), account.id); });
    return accounts;
}

// Keeps the order of the accounts it is given. The caller is in the set from the start, so an
// empty list still leaves their own row; an entry that is no number counts as id 0 instead of
// failing the request.
std::vector<Account> knownToDevice(const Call& call, std::vector<Account> accounts) {
    std::set<AccountId> known{call.account.id};
    std::istringstream list(call.form.text("account_ids"));
    for (std::string id; std::getline(list, id, ',');)
        known.insert(parseInteger(id).value_or(0));
    std::erase_if(accounts, [&](const Account& account) { return !known.contains(account.id); });
    return accounts;
}

Json::Value runOf(const Account& account, int score) {
    const Loadout& loadout = account.loadout;
    return jsonObject({{"score", score},
                       {"character_index", loadout.character},
                       {"character_level", loadout.level},
                       {"skin_index", loadout.skin},
                       {"vehicle_index", loadout.vehicleSlot},
                       {"vehicle_type", loadout.vehicleType},
                       {"vehicle_level", loadout.vehicleLevel}});
}

Json::Value rowOf(const Account& account) {
    return jsonObject({{"id", account.id},
                       {"account_id", std::to_string(account.id)},
                       {"title_index", account.title},
                       {"is_gifting_allowed", account.acceptsGifts}});
}

void mailWeeklyReward(Call& call, const std::vector<Account>& lastWeek) {
    // Counted from 0, and needs the unfiltered standings: in a list narrowed by the device the
    // caller would move up.
    const int place = int(std::ranges::find(lastWeek, call.account.id, &Account::id) - lastWeek.begin());
    // The first league whose minRows is met wins, so the configuration has to list the largest
    // first. With minRows of 10, 5 and 1, seven accounts land in the second, and place 2 takes its
    // third reward. When no league fits, nothing is mailed.
    for (const Json::Value& league : call.economy["weekly"]) {
        if (lastWeek.size() >= league["minRows"].asUInt()) {
            mailGoods(call, league["rewards"][place], {.receiver = call.account.id, .message = call.text("weekly")});
            return;
        }
    }
}

Reply getUsers(Call& call) {
    return ok().add(weeklyRanking(call));
}

Reply getGlobalBestScore(Call& call) {
    Json::Value rows(Json::arrayValue);
    const auto addRow = [&](const Account& account, std::int64_t rank) {
        rows.append(jsonObject({{"account_id", std::to_string(account.id)},
                                {"is_me", account.id == call.account.id},
                                {"rank", rank},
                                {"best_score", account.bestScore},
                                {"title_index", account.title},
                                {"character_index", account.loadout.character},
                                {"skin_index", account.loadout.skin}}));
    };

    const std::vector<Account> best = call.realm.accounts.best(kGlobalRows);
    // The rank comes from the first row with the same score, so equals share it: 900, 700, 700,
    // 500 rank 1, 2, 2, 4. This relies on the list being sorted by best score.
    for (const Account& account : best)
        addRow(account, 1 + (std::ranges::find(best, account.bestScore, &Account::bestScore) - best.begin()));
    // A caller outside the top rows is appended as one extra row with their real rank.
    if (std::ranges::find(best, call.account.id, &Account::id) == best.end())
        addRow(call.account, call.realm.accounts.rankOf(call.account.bestScore));
    return ok({{"global_ranks", rows}});
}

// Copies the rewarded week rather than taking the current one. If a result settled in week 120 is
// confirmed in week 121, 120 is stored and the result of week 120 still gets shown.
Reply confirmWeek(Call& call) {
    // The week may have turned again since the result was sent.
    call.save.setNumber(kConfirmedWeekKey, call.save.number(kRewardedWeekKey));
    return ok();
}

} // namespace

Field accountIdsField() {
    return textField("account_ids", 0, 32 * 1024);
}

Json::Value weeklyRanking(Call& call) {
    const GiftCooldowns cooldowns(call);
    Json::Value rows(Json::arrayValue);
    for (const Account& account : knownToDevice(call, standings(call, call.thisWeek()))) {
        const bool isOwn = account.id == call.account.id;
        Json::Value row = rowOf(account);
        Json::Value best = runOf(account, account.scoreInWeek(call.thisWeek()));
        // The run's fields go out twice, flat in the row and nested under "best". The merge has to
        // precede the move, which empties the local value.
        mergeJson(row, best);
        row["best"] = std::move(best);
        row["is_dormant"] = !isOwn && isDormant(call, account);
        row["gift_code"] = int(isOwn || !account.acceptsGifts ? GiftCode::Never
                               : cooldowns.allows(account)    ? GiftCode::Allowed
                                                              : GiftCode::AlreadySent);
        rows.append(std::move(row));
    }
    return jsonObject({{"users", rows}, {"remaining_seconds", calendar::secondsLeftInWeek(call.now)}});
}

// Gives a null value once the current week is confirmed. Before that it can be called repeatedly:
// the rows are rebuilt, while the rewarded week guards the mail.
Json::Value settleLastWeek(Call& call) {
    if (call.save.number(kConfirmedWeekKey) >= call.thisWeek())
        return {};
    const std::int64_t week = call.thisWeek() - 1;
    const std::vector<Account> lastWeek = standings(call, week);
    if (call.save.number(kRewardedWeekKey) < call.thisWeek()) {
        // Marked even when the score is 0, so a week without a run is settled too, just without
        // mail.
        call.save.setNumber(kRewardedWeekKey, call.thisWeek());
        if (call.account.scoreInWeek(week) > 0)
            mailWeeklyReward(call, lastWeek);
    }

    Json::Value rows(Json::arrayValue);
    for (const Account& account : knownToDevice(call, lastWeek))
        rows.append(rowOf(account))["prev_week_score"] = account.scoreInWeek(week);
    return jsonObject({{"prev_week_users", rows}});
}

// Setting both keys suppresses the mail as well as the rows, as a player who has just started
// needs.
void confirmLastWeek(Call& call) {
    call.save.setNumber(kRewardedWeekKey, call.thisWeek());
    call.save.setNumber(kConfirmedWeekKey, call.thisWeek());
}

Endpoints rankingEndpoints() {
    return {
        {"get_users", getUsers, Access::Signed, Write::Uncounted, {accountIdsField()}},
        {"get_global_best_score", getGlobalBestScore, Access::Signed},
        {"confirm_week", confirmWeek, Access::Signed},
    };
}

} // namespace server
