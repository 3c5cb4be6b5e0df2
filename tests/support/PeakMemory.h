#pragma once

#include <fstream>
#include <optional>
#include <string>

namespace support {

/// The most resident memory that this process has held so far, in KiB, as the kernel counts it; nothing where the
/// system does not tell.
inline std::optional<long> peakKibibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(line.find_first_not_of(' ', 6)));
    return std::nullopt;
}

} // namespace support
