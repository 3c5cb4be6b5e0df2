/*
 * Finds a login by hashing the presented token again, as the table holds only the hash, and keeps
 * the two salts of its handshake and session.
 */
#include "storage/Logins.h"

#include "protocol/Crypto.h"
#include "storage/Database.h"

namespace server {

std::string Logins::create(AccountId account) {
    const std::string token = randomSecret();
    m_database.run("INSERT INTO logins (account, token_hash) VALUES (?, ?)", account, sha256(token));
    return token;
}

std::optional<Login> Logins::find(const std::string& accessToken) {
    auto row = m_database.query("SELECT account, offered_salt, session_salt FROM logins WHERE token_hash = ?",
                                sha256(accessToken));
    if (!row.next())
        return std::nullopt;
    // Braces evaluate their values from left to right, as reading the columns in order requires.
    return Login{row.number(), row.text(), row.text()};
}

void Logins::store(const Login& login) {
    m_database.run("UPDATE logins SET offered_salt = ?, session_salt = ? WHERE account = ?", login.offeredSalt,
                   login.sessionSalt, login.account);
}

void Logins::endAllSessions() {
    // Offered salts and token hashes stay, so access tokens outlive the sessions.
    m_database.run("UPDATE logins SET session_salt = ''");
}

} // namespace server
