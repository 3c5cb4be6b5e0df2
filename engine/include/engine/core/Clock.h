#pragma once

#include <cstdint>
#include <functional>

/// The time of day. Everything reads it here, so that a test can put the game on virtual time.
namespace engine::clock {

/// Since 1970, UTC.
std::int64_t microseconds();
inline std::int64_t milliseconds() {
    return microseconds() / 1'000;
}
inline std::int64_t seconds() {
    return microseconds() / 1'000'000;
}

/// Replaces the source of `microseconds`; an empty one restores the system clock.
void setSource(std::function<std::int64_t()> source);

} // namespace engine::clock
