/*
 * Wraps one SQLite connection with cached statements, transactions and a single remembered error.
 * The first failure is kept in m_error, and from then on prepare hands out nothing but the
 * rollback, so callers can run several statements and check once at the end. Starting a
 * Transaction clears the error; its destructor undoes whatever was not committed.
 */
#include "storage/Database.h"

#include <sqlite3.h>

namespace server {

// The statement stays in the cache, and SQLite refuses new bindings until it is reset. As equal
// SQL shares one statement, two such queries must not be read at the same time.
Database::Query::~Query() {
    sqlite3_reset(m_statement);
}

bool Database::Query::next() {
    if (!m_statement)
        return false;
    m_column = 0;
    const int result = sqlite3_step(m_statement);
    m_database.check(result == SQLITE_ROW || result == SQLITE_DONE);
    return result == SQLITE_ROW;
}

// Columns are read from left to right, each once; NULL reads as 0.
std::int64_t Database::Query::number() {
    return sqlite3_column_int64(m_statement, m_column++);
}

std::string Database::Query::text() {
    const int column = m_column++;
    // Must come before the byte count, as it may convert the value and so change its length.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(m_statement, column)) : std::string();
}

void Database::Query::bind(std::int64_t value) {
    m_database.check(sqlite3_bind_int64(m_statement, ++m_bound, value) == SQLITE_OK);
}

void Database::Query::bind(std::string_view value) {
    // A null pointer would be stored as NULL.
    const char* bytes = value.empty() ? "" : value.data();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since the view may be gone before the
    // statement runs.
    m_database.check(sqlite3_bind_text64(m_statement, ++m_bound, bytes, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
                     SQLITE_OK);
}

Database::Transaction::Transaction(Database& database) : m_database(database) {
    m_database.m_error.clear();
    // IMMEDIATE takes the write lock now, so any wait for another process happens here and not
    // halfway through.
    m_database.run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    // Autocommit is off only while a transaction is open, so nothing is done after a commit or
    // after SQLite's own rollback.
    if (!sqlite3_get_autocommit(m_database.m_connection))
        m_database.run("ROLLBACK");
}

bool Database::Transaction::commit() {
    if (m_database.m_error.empty())
        m_database.run("COMMIT");
    return m_database.m_error.empty();
}

Database::~Database() {
    // Finalized first, because sqlite3_close fails while statements remain.
    for (const auto& [sql, statement] : m_statements)
        sqlite3_finalize(statement);
    sqlite3_close(m_connection);
}

bool Database::open(const std::filesystem::path& file) {
    // Two copies of the game may share one data folder.
    constexpr int kBusyTimeoutMs = 5000;
    if (!check(sqlite3_open(file.c_str(), &m_connection) == SQLITE_OK))
        return false;
    // The accounts are private even in a folder that is not. The journal files take this mode over.
    using std::filesystem::perms;
    std::error_code ignored;
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write, ignored);
    // The timeout is set first so that the switch to WAL can already wait for another process.
    return check(sqlite3_busy_timeout(m_connection, kBusyTimeoutMs) == SQLITE_OK) &&
           runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;");
}

bool Database::runScript(const std::string& sql) {
    return check(sqlite3_exec(m_connection, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK);
}

std::int64_t Database::lastInsertedId() const {
    return sqlite3_last_insert_rowid(m_connection);
}

sqlite3_stmt* Database::prepare(std::string_view sql) {
    // After some failures SQLite has already rolled back, and a further statement would be committed on its own.
    if (!m_error.empty() && sql != "ROLLBACK")
        return nullptr;
    if (const auto found = m_statements.find(sql); found != m_statements.end())
        return found->second;

    sqlite3_stmt* statement = nullptr;
    if (check(sqlite3_prepare_v2(m_connection, sql.data(), int(sql.size()), &statement, nullptr) == SQLITE_OK))
        m_statements.emplace(sql, statement);
    return statement;
}

int Database::changes() const {
    // After a failure SQLite would still give the count of an earlier statement.
    return m_error.empty() ? sqlite3_changes(m_connection) : 0;
}

bool Database::check(bool succeeded) {
    // Later errors mostly follow from the first, so that one is kept.
    if (!succeeded && m_error.empty())
        m_error = sqlite3_errmsg(m_connection);
    return succeeded;
}

} // namespace server
