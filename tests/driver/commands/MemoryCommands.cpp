// How much memory the game has taken, as the system counts it.

#include "driver/Command.h"

#include <fmt/format.h>

#include <fstream>

namespace driver {
namespace {

/// The most resident memory of this process so far, in KiB, as the kernel counts it.
long peakKibibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(line.find_first_not_of(' ', 6)));
    fail("the system does not tell this process's peak memory");
}

const Command expectPeakMemory("expect-peak-memory MEBIBYTES",
                               "since its launch the game has never held more than so many MiB in memory",
                               [](Call& call) {
                                   const long peak = peakKibibytes() / 1024;
                                   require(peak <= call.integer(0), fmt::format("it held {} MiB", peak));
                               });

} // namespace
} // namespace driver
