/*
 * Maps accounts and saves to rows and back. Accounts are read through one function that relies on
 * the column order of the table, and store lists its values in that same order. A save is kept
 * apart from its account, as one JSON object of strings. Errors do not show in the results here;
 * they stay in the Database until its transaction ends.
 */
#include "storage/Accounts.h"

#include "protocol/Json.h"
#include "storage/Database.h"

namespace server {

namespace {

std::vector<Account> readAccounts(Database::Query&& row) {
    std::vector<Account> accounts;
    const auto integer = [&] { return int(row.number()); };
    while (row.next()) {
        // Braced initializers run from left to right, and each read moves one column on. The
        // fields must therefore stay in the order of the table's columns.
        accounts.push_back({.id = row.number(),
                            .kind = AccountKind(row.number()),
                            .nickname = row.text(),
                            .portrait = row.text(),
                            .school = row.text(),
                            .seenAt = row.number(),
                            .acceptsGifts = row.number() != 0,
                            .title = integer(),
                            .week = row.number(),
                            .weekScore = integer(),
                            .previousScore = integer(),
                            .bestScore = integer(),
                            .schoolScore = integer(),
                            .swingPercent = integer(),
                            .loadout = {integer(), integer(), integer(), integer(), integer(), integer()}});
    }
    return accounts;
}

} // namespace

std::optional<Account> Accounts::find(AccountId id) {
    std::vector<Account> found = readAccounts(m_database.query("SELECT * FROM accounts WHERE id = ?", id));
    return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
}

// The default limit of -1 means no limit to SQLite.
std::vector<Account> Accounts::ofKind(AccountKind kind, int limit) {
    return readAccounts(
        m_database.query("SELECT * FROM accounts WHERE kind = ? ORDER BY seen_at DESC, id DESC LIMIT ?", kind, limit));
}

// Accounts without a score are left out, and of equal scores the lower id comes first.
std::vector<Account> Accounts::best(int limit) {
    return readAccounts(
        m_database.query("SELECT * FROM accounts WHERE best_score > 0 ORDER BY best_score DESC, id LIMIT ?", limit));
}

// Adds up counts kept per score prefix instead of visiting the accounts. At each shift it takes
// the prefixes above the score's own that differ from it in the last four bits only. For 37, shift
// 0 takes 38 to 47, and shift 4 takes prefixes 3 to 15, which stand for scores 48 to 255.
std::int64_t Accounts::rankOf(int bestScore) {
    return 1 + m_database.number("SELECT sum(count) FROM score_digits AS d CROSS JOIN score_counts AS c "
                                 "WHERE c.shift = d.shift AND prefix > (?1 >> d.shift) "
                                 "AND prefix <= ((?1 >> d.shift) | 15)",
                                 bestScore);
}

void Accounts::store(Account& account) {
    const auto write = [&](std::string_view sql) {
        const Loadout& loadout = account.loadout;
        return m_database.run(sql, account.id, account.kind, account.nickname, account.portrait, account.school,
                              account.seenAt, account.acceptsGifts, account.title, account.week, account.weekScore,
                              account.previousScore, account.bestScore, account.schoolScore, account.swingPercent,
                              loadout.character, loadout.skin, loadout.level, loadout.vehicleSlot, loadout.vehicleType,
                              loadout.vehicleLevel);
    };
    // The id is ?1 and is used last, in the condition; the plain marks count on from ?2, so one
    // argument list serves both statements.
    if (write(
            "UPDATE accounts SET (kind, nickname, portrait, school, seen_at, accepts_gifts, title, week, week_score, "
            "previous_score, best_score, school_score, swing_percent, character, skin, level, vehicle_slot, "
            "vehicle_type, vehicle_level) = (?2, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) WHERE id = ?1"))
        return;
    // An id of 0 becomes NULL, for which SQLite picks a new id; any other id is kept.
    write("INSERT INTO accounts VALUES (nullif(?, 0), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Read at once, before another insert on this connection replaces the value.
    account.id = m_database.lastInsertedId();
}

void Accounts::remove(AccountId id) {
    m_database.run("DELETE FROM accounts WHERE id = ?", id);
}

void Accounts::removeAll(AccountKind kind) {
    m_database.run("DELETE FROM accounts WHERE kind = ?", kind);
}

// An account without a stored save gets an empty one.
SaveData Accounts::loadSave(AccountId id) {
    SaveData save;
    if (auto row = m_database.query("SELECT data FROM saves WHERE account = ?", id); row.next()) {
        const Json::Value values = parseJson(row.text());
        for (auto value = values.begin(); value != values.end(); ++value)
            save.setText(value.name(), value->asString());
    }
    return save;
}

// Replaces the whole save, so a key that is no longer in it disappears from the database.
void Accounts::storeSave(AccountId id, const SaveData& save) {
    // Starts as an object so that an empty save is written as {} and not as null.
    Json::Value values(Json::objectValue);
    for (const auto& [key, value] : save.values())
        values[key] = value;
    m_database.run("REPLACE INTO saves VALUES (?, ?)", id, writeJson(values));
}

} // namespace server
