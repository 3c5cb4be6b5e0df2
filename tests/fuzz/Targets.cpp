/*
 * Maps a target's name to the function that runs it, and holds the helpers that targets share.
 * Targets that use the engine are wrapped in a frame that sets the engine up before the input and
 * clears up after it, so that one process can run many inputs alike. A broken promise ends the
 * process through require(), which leaves the input at hand as the culprit.
 */
#include "fuzz/Targets.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

#include <fmt/format.h>

#include <fstream>

namespace fuzz {
namespace {

/// Runs a target as one frame of the game. Bad input may well fail an assertion: that is how it gets refused.
template <Target Read>
void inAFrame(std::string_view input) {
    engine::setLogSink([](engine::LogLevel, std::string_view, std::string_view) {});
    // Seeded anew for each input, so that a failure does not depend on the inputs that ran before
    // it.
    engine::random::seed(1);
    Read(input);
    // What the input left in the pool and in the diagnostics must not pile up or reach the next
    // input.
    engine::drainAutoreleasePool();
    engine::diagnostics::clear();
}

constexpr std::pair<std::string_view, Target> kTargets[] = {{"archives", archives},
                                                            {"forms", forms},
                                                            {"keys", inAFrame<keys>},
                                                            {"replies", inAFrame<replies>},
                                                            {"settings", inAFrame<settings>}};

} // namespace

Target findTarget(std::string_view name) {
    for (const auto& [known, target] : kTargets)
        if (known == name)
            return target;
    fmt::print(stderr, "The first argument is one of these targets:\n");
    for (const auto& [known, target] : kTargets)
        fmt::print(stderr, "  {}\n", known);
    return nullptr;
}

void require(bool kept, std::string_view promise, std::source_location where) {
    if (kept)
        return;
    fmt::print(stderr, "{}:{}: broken promise: {}\n", where.file_name(), where.line(), promise);
    // Aborting raises a signal, which gets past any handler of exceptions in the code under test.
    std::abort();
}

std::string_view take(std::string_view& text, char separator) {
    const std::string_view front = text.substr(0, text.find(separator));
    // The last piece has no separator behind it, so the step is held to the text's size: "a b"
    // gives "a" and leaves "b", then gives "b" and leaves nothing.
    text.remove_prefix(std::min(front.size() + 1, text.size()));
    return front;
}

// Goes on behind each match, so a replacement that contains the word is not replaced again. The
// word must not be empty, or the loop would never advance.
std::string replaceAll(std::string_view text, std::string_view word, std::string_view replacement) {
    std::string result;
    for (std::size_t at; (at = text.find(word)) != std::string_view::npos; text.remove_prefix(at + word.size()))
        result.append(text.substr(0, at)).append(replacement);
    return result.append(text);
}

void writeFile(const std::string& path, std::string_view content) {
    // The flush comes before the stream is tested, so that a write that fails late is noticed too.
    require(bool(std::ofstream(path, std::ios::binary) << content << std::flush), "the scratch file can be written");
}

} // namespace fuzz
