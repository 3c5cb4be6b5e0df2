/*
 * Starts the server as a child process and learns its address from what it prints, and reads
 * account ids straight from a server's database file. The two are independent: the query opens its
 * own read-only connection.
 */
#include "support/ServerProgram.h"

#include "shell/Phone.h"
#include "storage/Account.h"

#include <sqlite3.h>

#include <memory>
#include <thread>

namespace support {

using namespace std::chrono_literals;

ServerProgram::ServerProgram(const std::filesystem::path& databaseFile)
    : Process({desktop::getInstallFolder() / "quenfall-server", "--db", databaseFile, "--port", "0"}) {
    for (const auto deadline = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < deadline;) {
        const std::string output = getOutput();
        // The output may arrive in pieces, so the address is taken only once a line end closes the
        // output. Otherwise a port such as 41234 could be read as 412.
        if (const std::size_t url = output.find("http://"); url != std::string::npos && output.ends_with('\n')) {
            m_url = output.substr(url, output.find('\n', url) - url);
            return;
        }
        std::this_thread::sleep_for(2ms);
    }
}

std::optional<std::vector<std::string>> platformAccountsIn(const std::filesystem::path& databaseFile) {
    // As long as the server itself waits for the database.
    constexpr int kBusyTimeoutMs = 5000;
    sqlite3* opened = nullptr;
    const int openCode = sqlite3_open_v2(databaseFile.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    // SQLite usually hands out a handle even when opening fails, so it is owned before the code is
    // looked at.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    if (openCode != SQLITE_OK || sqlite3_busy_timeout(database.get(), kBusyTimeoutMs) != SQLITE_OK)
        return std::nullopt;
    sqlite3_stmt* prepared = nullptr;
    const int prepareCode = sqlite3_prepare_v2(
        database.get(), "SELECT id FROM accounts WHERE kind IN (?, ?) ORDER BY id", -1, &prepared, nullptr);
    // Declared after the database and so destroyed before it: sqlite3_close refuses to close while
    // a statement is still open.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> query(prepared, sqlite3_finalize);
    if (prepareCode != SQLITE_OK)
        return std::nullopt;
    sqlite3_bind_int(query.get(), 1, static_cast<int>(server::AccountKind::Newcomer));
    sqlite3_bind_int(query.get(), 2, static_cast<int>(server::AccountKind::Player));
    std::vector<std::string> ids;
    for (;;) {
        const int stepCode = sqlite3_step(query.get());
        if (stepCode == SQLITE_DONE)
            return ids;
        // An error midway discards the ids read so far, so that a partial list does not pass for a
        // full one.
        if (stepCode != SQLITE_ROW)
            return std::nullopt;
        ids.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0)));
    }
}

} // namespace support
