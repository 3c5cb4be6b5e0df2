/*
 * Counts time in whole microseconds, starts from the saved number if the file yields one, and
 * rounds every advance to the nearest microsecond.
 */
#include "support/VirtualClock.h"

#include <cmath>
#include <fstream>

namespace support {

VirtualClock::VirtualClock(std::filesystem::path file, std::int64_t startSeconds)
    : m_file(std::move(file)), m_microseconds(startSeconds * 1'000'000) {
    if (std::int64_t saved = 0; std::ifstream(m_file) >> saved)
        m_microseconds = saved;
}

void VirtualClock::advance(double seconds) {
    m_microseconds += std::llround(seconds * 1e6);
}

void VirtualClock::save() const {
    std::ofstream(m_file) << microseconds() << '\n';
}

} // namespace support
