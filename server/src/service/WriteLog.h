#pragma once

#include "service/Endpoint.h"

#include <optional>

namespace server {

/// Tells a repeated write from a new one. An account has two write counters: its revision, and a serial number for
/// the writes outside the revision rule. A device holds both as cookies, which move only with a reply that arrives.
/// So a cookie behind its counter means that the last reply was lost, and the last write is kept for that case.
class WriteLog {
public:
    explicit WriteLog(Call& call) : m_call(call) {}

    /// The first reply, when this request repeats a write whose reply was lost.
    std::optional<Reply> earlierReply(Write write) const;
    /// Whether the device has missed a change of its data, and must load it anew.
    bool isDeviceStale() const;
    /// Advances the write's counter, completes the reply with the revision and the totals, and keeps it.
    void record(Write write, Reply& reply);

    /// The cookies of a device that has this write's reply.
    Cookies cookiesAfter(Write write) const;
    /// The cookies of a device that has just loaded the whole state.
    Cookies allCookies() const;

private:
    struct Counter {
        const char* cookie;
        const char* saveKey;
    };

    static const Counter& counterOf(Write write);
    std::int64_t current(const Counter& counter) const;
    std::int64_t missedReplies(const Counter& counter) const;
    std::string digest() const;

    Call& m_call;
};

} // namespace server
