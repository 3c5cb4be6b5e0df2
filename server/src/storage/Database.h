#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// One SQLite connection with its prepared statements. Values reach SQL only as bound parameters.
/// A failed statement is remembered and fails the transaction it belongs to, so callers need not check each one.
class Database {
public:
    /// A statement being stepped through. The same SQL cannot be used again until its query has ended.
    class Query {
    public:
        template <typename... Values>
        Query(Database& database, std::string_view sql, const Values&... values)
            : m_database(database), m_statement(database.prepare(sql)) {
            (bind(values), ...);
        }
        Query(const Query&) = delete;
        Query& operator=(const Query&) = delete;
        ~Query();

        /// Moves to the next row.
        bool next();
        /// These two read the row's columns from left to right.
        std::int64_t number();
        std::string text();

    private:
        void bind(std::int64_t value);
        void bind(std::string_view value);
        template <typename Enum>
        requires std::is_enum_v<Enum>
        void bind(Enum value) { bind(static_cast<std::int64_t>(value)); }

        Database& m_database;
        sqlite3_stmt* m_statement;
        int m_bound = 0;
        int m_column = 0;
    };

    /// Rolls back unless it was committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        /// True once the changes are on the disk.
        bool commit();

    private:
        Database& m_database;
    };

    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    bool open(const std::filesystem::path& file);
    /// Runs several statements that take no values.
    bool runScript(const std::string& sql);
    /// The first failure since the last transaction began; empty when there was none.
    const std::string& error() const { return m_error; }

    template <typename... Values>
    Query query(std::string_view sql, const Values&... values) {
        return Query(*this, sql, values...);
    }

    /// Returns the number of rows changed.
    template <typename... Values>
    int run(std::string_view sql, const Values&... values) {
        query(sql, values...).next();
        return changes();
    }

    /// The first column of the first row; 0 without one.
    template <typename... Values>
    std::int64_t number(std::string_view sql, const Values&... values) {
        Query row = query(sql, values...);
        return row.next() ? row.number() : 0;
    }

    std::int64_t lastInsertedId() const;

private:
    sqlite3_stmt* prepare(std::string_view sql);
    int changes() const;
    bool check(bool succeeded);

    sqlite3* m_connection = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> m_statements;
    std::string m_error;
};

} // namespace server
