#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

namespace server {

/// What is to go wrong with one request.
struct Fault {
    enum class Kind { None, DropRequest, DropReply, Refuse, Answer, Delay };

    Kind kind = Kind::None;
    int code = 0;
    /// The whole reply, for Answer.
    std::string text;
    std::chrono::milliseconds delay{};
};

/// Counts the requests, and hands out the faults that a test has ordered for them. The name "" stands for all.
class Faults {
public:
    /// Replaces an earlier order for that name.
    void order(const std::string& request, Fault fault, int count);
    Fault onArrival(const std::string& request);
    int count(const std::string& request);

    void wait(std::chrono::milliseconds delay);
    /// Ends every wait, now and from now on.
    void stopWaiting();

private:
    struct Order {
        Fault fault;
        int remaining = 0;
    };

    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_isStopped = false;
    std::map<std::string, Order> m_orders;
    std::map<std::string, int> m_counts;
};

} // namespace server
