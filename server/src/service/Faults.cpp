/*
 * Keeps request counts and ordered faults behind one mutex, and lets delayed requests sleep until
 * their time is up or waiting is stopped for good.
 */
#include "service/Faults.h"

namespace server {

void Faults::order(const std::string& request, Fault fault, int count) {
    const std::scoped_lock lock(m_mutex);
    m_orders[request] = {fault, count};
}

Fault Faults::onArrival(const std::string& request) {
    // Strangers choose the names, and must not be able to fill the memory with them.
    constexpr std::size_t kMostNames = 1000;
    const std::scoped_lock lock(m_mutex);
    ++m_counts[""];
    if (m_counts.size() < kMostNames)
        ++m_counts[request];

    // An order for this very name goes before one for all requests. At most one is used up per
    // arrival, so the general order keeps its count.
    for (const std::string& name : {request, std::string()}) {
        if (const auto order = m_orders.find(name); order != m_orders.end() && order->second.remaining > 0) {
            --order->second.remaining;
            return order->second.fault;
        }
    }
    return {};
}

int Faults::count(const std::string& request) {
    const std::scoped_lock lock(m_mutex);
    return m_counts[request];
}

void Faults::wait(std::chrono::milliseconds delay) {
    std::unique_lock lock(m_mutex);
    // The mutex is released while sleeping, so other requests still get through. The condition
    // ends a wait at once if stopping came first.
    m_stopped.wait_for(lock, delay, [this] { return m_isStopped; });
}

void Faults::stopWaiting() {
    const std::scoped_lock lock(m_mutex);
    m_isStopped = true;
    m_stopped.notify_all();
}

} // namespace server
