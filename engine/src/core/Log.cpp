/*
 * Sends log lines to an installed sink, or else to the standard error stream. The printf-style
 * functions format into a fixed buffer and pass on to logLine, where a mutex guards the shared
 * output state.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <array>
#include <cstdarg>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

constexpr std::size_t kLongestLine = 2048;

struct Output {
    std::mutex mutex;
    LogSink sink;
    bool verbose = std::getenv("ENGINE_LOG") != nullptr;
};

Output& output() {
    static auto* instance = new Output;
    return *instance;
}

[[gnu::format(printf, 3, 0)]] void logFormatted(LogLevel level, const char* tag, const char* format, va_list values) {
    std::array<char, kLongestLine> line;
    // The result is the full length wanted, so an overlong line still passes, cut to 2047
    // characters; only a formatting error drops it.
    if (std::vsnprintf(line.data(), line.size(), format, values) >= 0)
        logLine(level, tag, line.data());
}

} // namespace

void logLine(LogLevel level, std::string_view tag, std::string_view line) {
    Output& out = output();
    const std::lock_guard lock(out.mutex);
    // A sink gets every level; the filter applies to the fallback alone. It runs under the lock,
    // so it must not log or replace the sink itself.
    if (out.sink)
        out.sink(level, tag, line);
    else if (level == LogLevel::Error || out.verbose)
        std::fputs(fmt::format("{}: {}\n", tag, line).c_str(), stderr);
}

void log(const char* format, ...) {
    va_list values;
    va_start(values, format);
    logFormatted(LogLevel::Debug, "game", format, values);
    va_end(values);
}

void log(LogLevel level, const char* tag, const char* format, ...) {
    va_list values;
    va_start(values, format);
    logFormatted(level, tag, format, values);
    va_end(values);
}

void setLogSink(LogSink sink) {
    const std::lock_guard lock(output().mutex);
    output().sink = std::move(sink);
}

} // namespace engine
