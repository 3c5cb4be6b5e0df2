/*
 * Keeps the time of a deed in one row per account, kind and subject, which a repeat either
 * overwrites or leaves alone.
 */
#include "storage/Deeds.h"

#include "storage/Database.h"

namespace server {

std::map<std::string, std::int64_t> Deeds::all(Deed deed) {
    std::map<std::string, std::int64_t> times;
    auto row = m_database.query("SELECT subject, done_at FROM deeds WHERE account = ? AND kind = ?", m_player, deed);
    while (row.next()) {
        // Read in a statement of its own: function arguments have no fixed order, and the
        // subject's column comes before the time's.
        std::string subject = row.text();
        times.emplace(std::move(subject), row.number());
    }
    return times;
}

void Deeds::record(Deed deed, const std::string& subject, std::int64_t now) {
    m_database.run("REPLACE INTO deeds VALUES (?, ?, ?, ?)", m_player, deed, subject, now);
}

bool Deeds::recordOnce(Deed deed, const std::string& subject, std::int64_t now) {
    return m_database.run("INSERT OR IGNORE INTO deeds VALUES (?, ?, ?, ?)", m_player, deed, subject, now) > 0;
}

} // namespace server
