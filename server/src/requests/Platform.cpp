/*
 * Plays the part of the social platform beside the game: registration and login of devices, friend
 * lists, the school ranking and messages. A device registers for an access token, and the requests
 * marked Access::Platform act on the account in call.account. Friends come from the same friendsOf
 * that the game requests use, so both show the same people. Scores and messages are kept on the
 * server, and a score is accepted only if the game has already recorded one as good.
 */
#include "protocol/Crypto.h"
#include "requests/Friends.h"
#include "service/Cast.h"
#include "service/Endpoint.h"

#include <algorithm>

namespace server {

namespace {

constexpr int kSchoolRows = 30;
constexpr int kMostMessages = 100;

Json::Value userRecord(const Call& call, const Account& account) {
    return jsonObject({{"user_id", std::to_string(account.id)},
                       {"nickname", account.nickname},
                       {"profile_image_url", call.pictureUrl(account.portrait)},
                       {"message_blocked", false}});
}

// The list is taken by value to be sorted here. Ordering by id keeps rows in place between
// requests, whoever was seen last.
Reply listUsers(const Call& call, const char* key, std::vector<Account> accounts) {
    std::ranges::sort(accounts, {}, &Account::id);
    Json::Value records(Json::arrayValue);
    for (const Account& account : accounts)
        records.append(userRecord(call, account));
    return ok({{key, records}});
}

/// A device keeps one access token for each server, and this is how it tells them apart whatever their ports.
Reply hello(Call& call) {
    auto row = call.realm.database.query("SELECT id FROM server");
    // A server table without a row gives an empty id, not an error.
    return ok({{"server_id", row.next() ? row.text() : std::string()}});
}

Reply registerDevice(Call& call) {
    // The account is stored first, so that the login is created for one that exists.
    Account account = castNewcomer(call.realm);
    call.realm.accounts.store(account);
    return ok({{"access_token", call.realm.logins.create(account.id)}});
}

Reply login(Call& call) {
    return ok().add(userRecord(call, call.account));
}

Reply logout(Call& call) {
    // Only the account is set, so the login's other fields are stored with their defaults.
    call.realm.logins.store({.account = call.account.id});
    return ok();
}

/// The client leaves the platform first and the game after it, so the token has to work for that one request.
Reply unregister(Call& call) {
    // The account is only marked here; the game's own unregister request removes it. Meanwhile it
    // is no longer a Player, so friendsOf leaves it out and messages to it are refused.
    call.account.kind = AccountKind::Leaving;
    return ok();
}

Reply appFriends(Call& call) {
    return listUsers(call, "app_friends_info", friendsOf(call));
}

Reply otherFriends(Call& call) {
    return listUsers(call, "friends_info", call.realm.accounts.ofKind(AccountKind::Invitee));
}

Reply schoolRank(Call& call) {
    std::vector<Account> accounts = friendsOf(call);
    // friendsOf leaves the caller out, but the ranking has to include them.
    accounts.push_back(call.account);
    // The negated score puts the highest first, and the id settles ties. Scores of 50 for id 7, 50
    // for id 3 and 80 for id 9 give the order 9, 3, 7, with ranks 1 to 3.
    std::ranges::sort(accounts, {}, [](const Account& account) { return std::pair(-account.schoolScore, account.id); });

    Json::Value rows(Json::arrayValue);
    int rank = 0;
    for (const Account& account : accounts) {
        const bool isOwn = account.id == call.account.id;
        // The rank must advance for skipped rows too. A caller in place 45 gets the first 30 rows
        // and then their own, marked 45.
        if (++rank > kSchoolRows && !isOwn)
            continue;
        rows.append(jsonObject({{"user_id", std::to_string(account.id)},
                                {"nickname", account.nickname},
                                {"school", account.school},
                                {"avatar", call.pictureUrl(account.portrait)},
                                {"is_me", isOwn},
                                {"rank", rank},
                                {"best_score", account.schoolScore}}));
    }
    return ok({{"players", rows}});
}

Reply postScore(Call& call) {
    // The form repeats the token, and it must agree with the one the request itself came with.
    if (!secretsMatch(call.form.text("access_token"), call.request.accessToken))
        return Code::LoginRequired;
    if (call.form.integer("gameId") != call.realm.config["network"]["scoreService"]["gameId"].asInt())
        return invalid("no such game");
    const int score = call.form.integer("score");
    // The game has to record a run before the platform accepts it: with a best score of 900, 900
    // passes and 901 is refused.
    if (score > call.account.bestScore)
        return invalid("the game knows of no such run");
    // A lower score still succeeds but changes nothing.
    call.account.schoolScore = std::max(call.account.schoolScore, score);
    return ok();
}

/// Only the last message from one person to another is kept.
Reply sendMessage(Call& call) {
    const auto receiver = call.realm.accounts.find(call.form.integer("receiver_id"));
    if (!receiver || receiver->kind == AccountKind::Leaving)
        return Code::NotFound;
    // No columns are named, so the values must follow the table's own order: sender, receiver,
    // text, time.
    call.realm.database.run("REPLACE INTO messages VALUES (?, ?, ?, ?)", call.account.id, receiver->id,
                            call.form.text("text"), call.now);
    return ok();
}

Reply listMessages(Call& call) {
    Json::Value messages(Json::arrayValue);
    auto row = call.realm.database.query(
        "SELECT sender, text, sent_at FROM messages WHERE receiver = ? ORDER BY sent_at DESC LIMIT ?", call.account.id,
        kMostMessages);
    // The calls read the row's columns one after another, and braces guarantee evaluation from
    // left to right, so their order must match the SELECT.
    while (row.next())
        messages.append(jsonObject({{"sender_id", row.text()}, {"text", row.text()}, {"sent_at", row.number()}}));
    return ok({{"messages", messages}});
}

} // namespace

// Hello and register are open to anyone, because a new device has no token until it has
// registered.
Endpoints platformEndpoints() {
    return {
        {"platform/hello", hello, Access::Anyone},
        {"platform/register", registerDevice, Access::Anyone},
        {"platform/login", login, Access::Platform},
        {"platform/logout", logout, Access::Platform},
        {"platform/unregister", unregister, Access::Platform},
        {"platform/app_friends", appFriends, Access::Platform},
        {"platform/other_friends", otherFriends, Access::Platform},
        {"platform/school_rank", schoolRank, Access::Platform},
        {"platform/score",
         postScore,
         Access::Platform,
         Write::Uncounted,
         {integerField("gameId"), integerField("score")}},
        {"platform/send_message",
         sendMessage,
         Access::Platform,
         Write::Uncounted,
         {integerField("receiver_id"), textField("text", 0, 1000)}},
        {"platform/messages", listMessages, Access::Platform},
    };
}

} // namespace server
