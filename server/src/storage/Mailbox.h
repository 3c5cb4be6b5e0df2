#pragma once

#include "storage/Account.h"

#include <json/value.h>

#include <optional>
#include <vector>

namespace server {

class Database;

/// Types 0 to 8 are the goods. The sign-in reward of day d has the type kSignInMail + d.
constexpr int kEventMail = 9;
constexpr int kWelcomeMail = 100;
constexpr int kSignInMail = 100;

struct Mail {
    std::int64_t id = 0;
    AccountId receiver = 0;
    AccountId sender = kOperator;
    int type = 0;
    /// As shown; for an event, its id.
    int amount = 1;
    /// What taking it gives, as {"gold": 500, "normalEgg": 1}.
    Json::Value contents;
    /// When empty, the client words one.
    std::string message;
    std::int64_t sentAt = 0;
};

/// The gifts and event messages that wait to be taken.
class Mailbox {
public:
    explicit Mailbox(Database& database) : m_database(database) {}

    void send(const Mail& mail);
    /// The newest first.
    std::vector<Mail> list(AccountId receiver, int limit = -1);
    std::optional<Mail> find(AccountId receiver, std::int64_t id);
    void remove(std::int64_t id);

private:
    Database& m_database;
};

} // namespace server
