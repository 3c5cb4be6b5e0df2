#include "engine/core/Diagnostics.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

struct Records {
    std::vector<std::string> misses;
    std::vector<std::string> assertions;
};

Records& records() {
    static auto* instance = new Records;
    return *instance;
}

/// False when the line is there already, so a fault that recurs every frame does not grow the list.
bool recordOnce(std::vector<std::string>& list, const std::string& line) {
    if (std::ranges::find(list, line) != list.end())
        return false;
    list.push_back(line);
    return true;
}

} // namespace

bool verify(bool condition, std::string_view message, std::source_location where) {
    if (!condition) {
        const auto line =
            fmt::format("{} ({}:{}, {})", message, where.file_name(), where.line(), where.function_name());
        // One that fails in every frame would otherwise bury the rest of the log.
        if (recordOnce(records().assertions, line))
            logLine(LogLevel::Error, "assertion", line);
    }
    return condition;
}

namespace diagnostics {

void reportMissing(Missing kind, std::string_view name) {
    constexpr std::array kKindNames{"picture", "frame", "font", "glyph", "sound", "file", "text"};
    const auto line = fmt::format("{} {}", kKindNames[static_cast<std::size_t>(kind)], name);
    if (recordOnce(records().misses, line))
        logLine(LogLevel::Error, "missing", line);
}

const std::vector<std::string>& misses() {
    return records().misses;
}

const std::vector<std::string>& failedAssertions() {
    return records().assertions;
}

void clear() {
    records() = {};
}

} // namespace diagnostics
} // namespace engine
