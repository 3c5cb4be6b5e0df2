/*
 * Returns system time in microseconds since the epoch, or whatever an installed source returns;
 * setting an empty source brings the system clock back.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace engine::clock {
namespace {

std::function<std::int64_t()> g_source;

} // namespace

std::int64_t microseconds() {
    if (g_source)
        return g_source();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

void setSource(std::function<std::int64_t()> source) {
    g_source = std::move(source);
}

} // namespace engine::clock
