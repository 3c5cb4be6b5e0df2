#pragma once

#include <functional>
#include <source_location>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Error };

/// Writes one line. Safe on any thread.
void logLine(LogLevel level, std::string_view tag, std::string_view line);

/// A trace, at debug level.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);
[[gnu::format(printf, 3, 4)]] void log(LogLevel level, const char* tag, const char* format, ...);

/// An assertion: when the condition is false it logs the message with its place at error level and records it in the
/// Diagnostics. Execution goes on, so it returns the condition for the caller to act on.
bool verify(bool condition, std::string_view message, std::source_location where = std::source_location::current());

/// Replaces where lines go; an empty sink restores the default, which prints errors to stderr, and everything when
/// the environment variable ENGINE_LOG is set.
using LogSink = std::function<void(LogLevel level, std::string_view tag, std::string_view line)>;
void setLogSink(LogSink sink);

} // namespace engine
