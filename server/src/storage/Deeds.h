#pragma once

#include "storage/Account.h"

#include <map>
#include <optional>

namespace server {

class Database;

/// Stored in the database: append only.
enum class Deed { HammerSent, FriendRecalled, FriendInvited, ChallengePaid, GiftCodeUsed, GameReviewed };

/// When one player last did what may be done only once, or only once in a while, and to what or whom.
class Deeds {
public:
    Deeds(Database& database, AccountId player) : m_database(database), m_player(player) {}

    /// The time of each such deed, by its subject.
    std::map<std::string, std::int64_t> all(Deed deed);
    void record(Deed deed, const std::string& subject, std::int64_t now);
    /// False, recording nothing, when it was done before.
    bool recordOnce(Deed deed, const std::string& subject, std::int64_t now);

private:
    Database& m_database;
    AccountId m_player;
};

} // namespace server
