#pragma once

#include <cstdint>

/// The server's days and weeks, numbered from 1970. They turn at midnight UTC, the weeks on Monday.
namespace server::calendar {

constexpr std::int64_t kHourSeconds = 3600;
constexpr std::int64_t kDaySeconds = 24 * kHourSeconds;
constexpr std::int64_t kWeekSeconds = 7 * kDaySeconds;
/// Day 0 was a Thursday.
constexpr std::int64_t kFirstMonday = -3 * kDaySeconds;

constexpr std::int64_t day(std::int64_t now) {
    return now / kDaySeconds;
}

constexpr std::int64_t week(std::int64_t now) {
    return (now - kFirstMonday) / kWeekSeconds;
}

constexpr std::int64_t secondsLeftInWeek(std::int64_t now) {
    return kWeekSeconds - (now - kFirstMonday) % kWeekSeconds;
}

} // namespace server::calendar
