#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>

namespace support {

/// The time of day of a game under test and of its server. It moves only when told to, and it can be kept in a file,
/// so that time does not run backwards for a restarted game.
class VirtualClock {
public:
    /// Wednesday 4 March 2026, at noon UTC: far from the turn of a day or a week.
    static constexpr std::int64_t kUsualStartSeconds = 1'772'625'600;

    /// Goes on from the time in the file, if there is one.
    VirtualClock(std::filesystem::path file, std::int64_t startSeconds);

    /// Safe on any thread.
    std::int64_t microseconds() const { return m_microseconds; }
    std::int64_t seconds() const { return m_microseconds / 1'000'000; }

    void advance(double seconds);
    void save() const;

private:
    std::filesystem::path m_file;
    std::atomic<std::int64_t> m_microseconds;
};

} // namespace support
