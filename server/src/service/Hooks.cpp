/*
 * Lets a test steer the running server and look into its data. Faults are ordered directly, as
 * they have their own lock, while everything that touches the realm runs as a function passed to
 * administer(). Those functions fill or read the caller's local variables by reference, so they
 * must have finished when administer() returns.
 */
#include "service/Hooks.h"

#include "service/Cast.h"

#include <algorithm>

namespace server {

namespace {

// Text that does not parse as a number becomes id 0.
AccountId idOf(const std::string& accountId) {
    return parseInteger(accountId).value_or(0);
}

} // namespace

void Hooks::dropReplies(const std::string& request, int count) {
    m_faults.order(request, {.kind = Fault::Kind::DropReply}, count);
}

void Hooks::dropRequests(const std::string& request, int count) {
    m_faults.order(request, {.kind = Fault::Kind::DropRequest}, count);
}

void Hooks::refuseRequests(const std::string& request, int code, int count) {
    m_faults.order(request, {.kind = Fault::Kind::Refuse, .code = code}, count);
}

void Hooks::answerRequests(const std::string& request, const std::string& text, int count) {
    m_faults.order(request, {.kind = Fault::Kind::Answer, .text = text}, count);
}

void Hooks::delayReplies(const std::string& request, std::chrono::milliseconds delay, int count) {
    m_faults.order(request, {.kind = Fault::Kind::Delay, .delay = delay}, count);
}

int Hooks::requestCount(const std::string& request) {
    return m_faults.count(request);
}

void Hooks::setMaintenance(bool closed, const std::string& message, bool withPicture) {
    m_service.administer([&](Realm& realm, std::int64_t) {
        realm.switches.maintenance = closed;
        realm.switches.maintenanceMessage = message;
        realm.switches.maintenancePicture = withPicture;
    });
}

void Hooks::setMinimumVersion(const std::string& version) {
    m_service.administer([&](Realm& realm, std::int64_t) { realm.switches.minimumVersion = version; });
}

void Hooks::setGreetings(bool on) {
    m_service.administer([&](Realm& realm, std::int64_t) { realm.switches.greetings = on; });
}

void Hooks::endSessions() {
    m_service.administer([](Realm& realm, std::int64_t) { realm.logins.endAllSessions(); });
}

std::vector<std::string> Hooks::players() {
    std::vector<std::string> ids;
    m_service.administer([&](Realm& realm, std::int64_t) {
        // Rivals and invitees are stored in the same table, so the kind has to be filtered.
        auto row = realm.database.query("SELECT id FROM accounts WHERE kind = ? ORDER BY id", AccountKind::Player);
        while (row.next())
            ids.push_back(row.text());
    });
    return ids;
}

UserData Hooks::userData(const std::string& accountId) {
    UserData values;
    m_service.administer(
        [&](Realm& realm, std::int64_t) { values = realm.accounts.loadSave(idOf(accountId)).clientValues(); });
    return values;
}

Receipts Hooks::receipts(const std::string& accountId) {
    Receipts receipts;
    m_service.administer([&](Realm& realm, std::int64_t) {
        // The sum over no rows is NULL in SQL, which ifnull turns into 0 for a player without
        // receipts.
        auto row = realm.database.query("SELECT count(*), ifnull(sum(credited), 0) FROM receipts WHERE buyer = ?",
                                        idOf(accountId));
        // Each call to number() takes the next column, and braces evaluate in order, so the fields
        // must stay in the order of the query.
        if (row.next())
            receipts = {.sold = int(row.number()), .credited = int(row.number())};
    });
    return receipts;
}

void Hooks::setUserData(const std::string& accountId, const UserData& values) {
    m_service.administer([&](Realm& realm, std::int64_t) {
        // An empty id addresses no account: the values join the starting values in the switches,
        // and those already there under other keys remain.
        if (accountId.empty()) {
            for (const auto& [key, value] : values)
                realm.switches.startingValues[key] = value;
            return;
        }
        // The whole save is loaded, changed and stored again, so keys that are not given keep
        // their values.
        SaveData save = realm.accounts.loadSave(idOf(accountId));
        for (const auto& [key, value] : values)
            save.setText(key, value);
        realm.accounts.storeSave(idOf(accountId), save);
    });
}

void Hooks::setScore(const std::string& accountId, int score) {
    m_service.administer([&](Realm& realm, std::int64_t now) {
        // An unknown id changes nothing.
        if (auto account = realm.accounts.find(idOf(accountId))) {
            account->recordRun(calendar::week(now), score, account->loadout);
            // Set after the run is recorded, so that all three end at exactly this score, even if
            // it is lower than before.
            account->weekScore = account->bestScore = account->schoolScore = score;
            realm.accounts.store(*account);
        }
    });
}

void Hooks::sendMail(const std::string& accountId, int type, int amount, const std::string& message) {
    m_service.administer([&](Realm& realm, std::int64_t now) {
        Mail mail{.receiver = idOf(accountId), .type = type, .amount = amount, .message = message, .sentAt = now};
        // Below the event types, the type is the value of a Good, and the contents name it as the
        // configuration does: type 2 with amount 5 carries {"gem": 5}.
        if (type < kEventMail)
            mail.contents[namesOf(Good(type)).config] = amount;
        realm.mailbox.send(mail);
    });
}

void Hooks::setRivals(const std::vector<Friend>& rivals) {
    setFriends(AccountKind::Rival, rivals);
}

void Hooks::setInvitees(const std::vector<Friend>& invitees) {
    setFriends(AccountKind::Invitee, invitees);
}

// Makes full players, each with an account, a login and a save with the starting goods, as if they
// had played this week.
void Hooks::addPlayers(int count) {
    constexpr int kHighestScore = 2'000'000;
    m_service.administer([&](Realm& realm, std::int64_t now) {
        for (int added = 0; added < count; ++added) {
            Account account = castNewcomer(realm);
            account.kind = AccountKind::Player;
            // Spreads the last visits from one second to a full week ago, so none lies in the
            // present or future.
            account.seenAt = now - 1 - realm.dice.below(calendar::kWeekSeconds);
            account.recordRun(calendar::week(now), realm.dice.below(kHighestScore), {});
            // Storing has to come first: the newcomer arrives without an id, and the login and the
            // save below are filed under it.
            realm.accounts.store(account);
            realm.logins.create(account.id);
            SaveData save;
            // The purse writes into the local save, which must therefore be stored afterwards.
            Purse(save, realm.economy["hammer"], now).giveAll(realm.economy["start"]);
            realm.accounts.storeSave(account.id, save);
        }
    });
}

void Hooks::setFriends(AccountKind kind, const std::vector<Friend>& friends) {
    m_service.administer([&](Realm& realm, std::int64_t) {
        // Invitees borrow their looks from the configured rivals too.
        const Json::Value& models = realm.content["rivals"];
        Json::Value entries(Json::arrayValue);
        for (const Friend& person : friends) {
            // The number of entries so far serves as the index and wraps around, so with 3 models
            // the fourth friend looks like the first. The minimum of 1 avoids a division by zero
            // when no rivals are configured.
            const Json::Value& model = models[entries.size() % std::max(models.size(), 1U)];
            // Keys left out here take the defaults of castFriends(), such as level 1 and no
            // vehicle.
            entries.append(jsonObject({{"name", person.name},
                                       {"score", kind == AccountKind::Rival ? person.score : 0},
                                       {"dormant", person.dormant},
                                       {"acceptsGifts", person.acceptsGifts},
                                       {"portrait", model["portrait"]},
                                       {"school", model["school"]}}));
        }
        // Replaces all accounts of the kind, so an empty list leaves none.
        castFriends(realm, kind, entries);
    });
}

} // namespace server
