#pragma once

#include "storage/Account.h"
#include "storage/SaveData.h"

#include <optional>
#include <vector>

namespace server {

class Database;

/// The stored accounts and their saves. No read here takes longer on a server with many accounts.
class Accounts {
public:
    explicit Accounts(Database& database) : m_database(database) {}

    std::optional<Account> find(AccountId id);
    /// The most recently seen first.
    std::vector<Account> ofKind(AccountKind kind, int limit = -1);
    /// The highest best scores first.
    std::vector<Account> best(int limit);
    /// One more than the number of accounts with a higher best score.
    std::int64_t rankOf(int bestScore);

    /// Adds or updates. An account without an id is given one.
    void store(Account& account);
    /// Removes all that belongs to the account too.
    void remove(AccountId id);
    void removeAll(AccountKind kind);

    SaveData loadSave(AccountId id);
    void storeSave(AccountId id, const SaveData& save);

private:
    Database& m_database;
};

} // namespace server
