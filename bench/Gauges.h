#pragma once

#include <unistd.h>

#include <ctime>
#include <fstream>

inline double millisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

/// The processor time that the work takes on this thread, which other programs disturb far less than the time on the
/// clock. Under the harness that includes all of the software driver's drawing.
template <class Work>
double cpuMillisecondsFor(Work work) {
    const double start = millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
    work();
    return millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - start;
}

inline double residentMegabytes() {
    double pages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return residentPages * double(sysconf(_SC_PAGESIZE)) / 1e6;
}
