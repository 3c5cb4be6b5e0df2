#include "service/WriteLog.h"

#include "protocol/Crypto.h"
#include "requests/Progress.h"

#include <fmt/format.h>

namespace server {

std::optional<Reply> WriteLog::earlierReply(Write write) const {
    const Counter& counter = counterOf(write);
    // Nothing stops a device that has missed a serial write from making more, so it may be several behind.
    const std::int64_t missed = missedReplies(counter);
    if (!(write == Write::Revised && missed == 1) && !(write == Write::Serial && missed >= 1))
        return std::nullopt;
    auto row = m_call.realm.database.query("SELECT reply FROM last_writes WHERE (account, counter, digest) = (?, ?, ?)",
                                           m_call.account.id, counter.cookie, digest());
    return row.next() ? std::optional(ok().add(parseJson(row.text()))) : std::nullopt;
}

bool WriteLog::isDeviceStale() const {
    const Counter& revision = counterOf(Write::Revised);
    const std::int64_t missed = missedReplies(revision);
    if (missed != 1)
        return missed != 0;
    return !m_call.realm.database.number("SELECT may_be_missed FROM last_writes WHERE (account, counter) = (?, ?)",
                                         m_call.account.id, revision.cookie);
}

void WriteLog::record(Write write, Reply& reply) {
    const Counter& counter = counterOf(write);
    std::int64_t next = current(counter) + 1;
    if (write != Write::Serial) {
        // The client expects the revision after its own, so a write takes over the number of one that was missed.
        next -= missedReplies(counter);
        reply.add(m_call.purse.totals()).fields["revision"] = next;
    }
    m_call.save.setNumber(counter.saveKey, next);
    m_call.realm.database.run("REPLACE INTO last_writes VALUES (?, ?, ?, ?, ?)", m_call.account.id, counter.cookie,
                              digest(), writeJson(reply.fields), write == Write::Missable);
}

Cookies WriteLog::cookiesAfter(Write write) const {
    if (write == Write::Uncounted)
        return {};
    return {{counterOf(write).cookie, current(counterOf(write))}};
}

Cookies WriteLog::allCookies() const {
    Cookies cookies = cookiesAfter(Write::Revised);
    cookies.merge(cookiesAfter(Write::Serial));
    return cookies;
}

const WriteLog::Counter& WriteLog::counterOf(Write write) {
    static constexpr Counter kRevision{"revision", "i.revision"};
    static constexpr Counter kSerial{"serial", "serial"};
    return write == Write::Serial ? kSerial : kRevision;
}

std::int64_t WriteLog::current(const Counter& counter) const {
    return m_call.save.number(counter.saveKey);
}

/// A device without the cookie is taken to be up to date.
std::int64_t WriteLog::missedReplies(const Counter& counter) const {
    const auto cookie = m_call.request.cookies.find(counter.cookie);
    return cookie == m_call.request.cookies.end() ? 0 : current(counter) - cookie->second;
}

/// The progress that rides along with a request may have moved on by the time of its repeat.
std::string WriteLog::digest() const {
    std::string text = m_call.request.name;
    for (const auto& [key, value] : m_call.form.values()) {
        if (key != "c" && !isProgressKey(key))
            text += fmt::format("\n{}:{} {}:{}", key.size(), key, value.size(), value);
    }
    return sha256(text);
}

} // namespace server
