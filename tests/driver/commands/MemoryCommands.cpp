// How much memory the game has taken, as the system counts it.

#include "driver/Command.h"
#include "support/PeakMemory.h"

#include <fmt/format.h>

namespace driver {
namespace {

const Command expectPeakMemory("expect-peak-memory MEBIBYTES",
                               "since its launch the game has never held more than so many MiB in memory",
                               [](Call& call) {
                                   // A peak never falls again, so memory long since freed still
                                   // counts.
                                   const auto peak = support::peakKibibytes();
                                   require(peak.has_value(), "the system does not tell this process's peak memory");
                                   // The division rounds down: 205823 KiB count as 200 MiB and
                                   // still pass a limit of 200, while 205824 make 201.
                                   const long mebibytes = *peak / 1024;
                                   require(mebibytes <= call.integer(0), fmt::format("it held {} MiB", mebibytes));
                               });

} // namespace
} // namespace driver
