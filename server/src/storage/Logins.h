#pragma once

#include "storage/Account.h"

#include <optional>

namespace server {

class Database;

/// What is known of the holder of an access token. The salts are empty while there is no handshake or session.
struct Login {
    AccountId account = 0;
    std::string offeredSalt;
    std::string sessionSalt;
};

/// Access tokens and game sessions. Neither token can be learnt from the database: the access token is kept as
/// its hash, and of a session only the salt from which the access token's holder gets the session token.
class Logins {
public:
    explicit Logins(Database& database) : m_database(database) {}

    /// Returns the account's new access token.
    std::string create(AccountId account);
    std::optional<Login> find(const std::string& accessToken);
    void store(const Login& login);
    void endAllSessions();

private:
    Database& m_database;
};

} // namespace server
