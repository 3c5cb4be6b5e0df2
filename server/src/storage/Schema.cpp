/*
 * Creates or upgrades the database's tables, guided by the version number that SQLite keeps in the
 * database as user_version. An empty database gets the tables of version 1 and then takes the same
 * migrations as an old one, so both end with the same schema. All of it is one transaction, and
 * the scripts' results are not checked one by one: the database remembers the first failure, which
 * stops the commit and becomes the returned text.
 */
#include "storage/Schema.h"

#include "storage/Database.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace server {

namespace {

// Raising this lengthens kMigrations by one entry. The new script must be added there too, since
// an entry left out would be a null pointer.
constexpr int kSchemaVersion = 2;

/// The tables of the first version; a new database takes the migrations after them, as an older one does.
constexpr const char* kTables = R"sql(
CREATE TABLE server (id TEXT NOT NULL);
INSERT INTO server VALUES (lower(hex(randomblob(16))));

CREATE TABLE launches (day INTEGER PRIMARY KEY, count INTEGER NOT NULL);

CREATE TABLE accounts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    kind INTEGER NOT NULL, nickname TEXT NOT NULL, portrait TEXT NOT NULL, school TEXT NOT NULL,
    seen_at INTEGER NOT NULL, accepts_gifts INTEGER NOT NULL, title INTEGER NOT NULL,
    week INTEGER NOT NULL, week_score INTEGER NOT NULL, previous_score INTEGER NOT NULL,
    best_score INTEGER NOT NULL, school_score INTEGER NOT NULL, swing_percent INTEGER NOT NULL,
    character INTEGER NOT NULL, skin INTEGER NOT NULL, level INTEGER NOT NULL,
    vehicle_slot INTEGER NOT NULL, vehicle_type INTEGER NOT NULL, vehicle_level INTEGER NOT NULL);
CREATE INDEX accounts_by_activity ON accounts (kind, seen_at);
CREATE INDEX accounts_by_best_score ON accounts (best_score DESC);
-- Lower ids belong to the operator and to the computer's characters.
INSERT INTO sqlite_sequence VALUES ('accounts', 1000000);

-- How many best scores begin with each run of hexadecimal digits. A rank is the sum of at most 8 x 15 of these
-- counts, however many accounts there are.
CREATE TABLE score_digits (shift INTEGER PRIMARY KEY);
INSERT INTO score_digits VALUES (0), (4), (8), (12), (16), (20), (24), (28);
CREATE TABLE score_counts (shift INTEGER, prefix INTEGER, count INTEGER NOT NULL,
    PRIMARY KEY (shift, prefix)) WITHOUT ROWID;
CREATE VIEW score_changes (score, change) AS SELECT 0, 0;
CREATE TRIGGER count_score INSTEAD OF INSERT ON score_changes WHEN new.score > 0 BEGIN
    INSERT INTO score_counts SELECT shift, new.score >> shift, new.change FROM score_digits WHERE true
        ON CONFLICT DO UPDATE SET count = count + excluded.count;
END;
CREATE TRIGGER score_added AFTER INSERT ON accounts BEGIN
    INSERT INTO score_changes VALUES (new.best_score, 1);
END;
CREATE TRIGGER score_changed AFTER UPDATE ON accounts WHEN new.best_score != old.best_score BEGIN
    INSERT INTO score_changes VALUES (old.best_score, -1), (new.best_score, 1);
END;
CREATE TRIGGER score_removed AFTER DELETE ON accounts BEGIN
    INSERT INTO score_changes VALUES (old.best_score, -1);
END;

CREATE TABLE logins (
    account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    token_hash TEXT NOT NULL UNIQUE,
    offered_salt TEXT NOT NULL DEFAULT '', session_salt TEXT NOT NULL DEFAULT '');

CREATE TABLE saves (account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE, data TEXT NOT NULL);

CREATE TABLE last_writes (
    account INTEGER REFERENCES accounts ON DELETE CASCADE, counter TEXT,
    digest TEXT NOT NULL, reply TEXT NOT NULL, may_be_missed INTEGER NOT NULL,
    PRIMARY KEY (account, counter));

CREATE TABLE mail (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    receiver INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, sender INTEGER NOT NULL,
    type INTEGER NOT NULL, amount INTEGER NOT NULL, contents TEXT NOT NULL, message TEXT NOT NULL,
    sent_at INTEGER NOT NULL);
CREATE INDEX mail_by_receiver ON mail (receiver);

CREATE TABLE deeds (
    account INTEGER REFERENCES accounts ON DELETE CASCADE, kind INTEGER, subject TEXT, done_at INTEGER NOT NULL,
    PRIMARY KEY (account, kind, subject)) WITHOUT ROWID;

CREATE TABLE receipts (
    hash TEXT PRIMARY KEY, buyer INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    gem_index INTEGER NOT NULL, credited INTEGER NOT NULL DEFAULT 0);
CREATE INDEX receipts_by_buyer ON receipts (buyer);

CREATE TABLE messages (
    sender INTEGER REFERENCES accounts ON DELETE CASCADE, receiver INTEGER, text TEXT NOT NULL,
    sent_at INTEGER NOT NULL, PRIMARY KEY (sender, receiver));
CREATE INDEX messages_by_receiver ON messages (receiver, sent_at);
)sql";

/// What brings a database of each version to the next, from version 1 on.
constexpr std::array<const char*, kSchemaVersion - 1> kMigrations{
    // The store lists the sales that the game has not credited yet, so each keeps what its receipt is derived from.
    // A sale of before has nothing, and pays only when a device sends its receipt.
    "ALTER TABLE receipts ADD COLUMN sale TEXT;",
};

} // namespace

std::string prepareSchema(Database& database) {
    // Begun before anything is read or written: the remembered error then covers just this work,
    // and each return without a commit rolls back, so no database is left between two versions.
    Database::Transaction transaction(database);
    // SQLite reports 0 for a database whose version was never set, which is how a new one is
    // recognised.
    std::int64_t version = database.number("PRAGMA user_version");
    // No server makes a negative version, and no migration knows what such a database holds.
    if (version < 0 || version > kSchemaVersion)
        return fmt::format("its schema has version {}, and this server knows version {}", version, kSchemaVersion);
    // The script's triggers keep score_counts from the first account on. A best score of 300 adds
    // one to prefix 300 at shift 0, 18 at shift 4, 1 at shift 8 and 0 at the higher shifts; a
    // later change to 500 takes those away again and counts 500, 31, 1 and 0. A score of 0 is not
    // counted.
    if (version == 0)
        database.runScript(kTables);
    // The tables just made are those of version 1, so 0 is lifted to 1. Entry version - 1 leads
    // from version to the next: from 1, kMigrations[0] adds the sale column and the loop ends at
    // 2. A database already at 2 runs nothing.
    for (version = std::max<std::int64_t>(version, 1); version < kSchemaVersion; ++version)
        database.runScript(kMigrations[version - 1]);
    database.runScript(fmt::format("PRAGMA user_version = {};", kSchemaVersion));
    transaction.commit();
    // Read after the commit, when each step has had its chance to fail.
    return database.error();
}

} // namespace server
