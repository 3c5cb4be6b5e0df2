/*
 * Keeps the table of the journey language's commands and turns their written arguments into
 * numbers, switches and text. A Command enters itself in the table as it is constructed and works
 * out from its usage how many arguments it takes. When it runs, a Call gives its action the
 * arguments, and a word that does not parse or a condition that never comes true ends, through
 * fail, in a thrown Failure.
 */
#include "driver/Command.h"

#include "support/SceneQuery.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <sstream>

namespace driver {
namespace {

std::map<std::string, const Command*>& registry() {
    // Built on first use, so that commands which are globals of other files can register in
    // whatever order those are initialised.
    static std::map<std::string, const Command*> commands;
    return commands;
}

template <class Number>
Number parse(const std::string& word, const char* kind) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use, so 12x fails on end; isfinite turns
    // away inf and nan, which it does read.
    require(error == std::errc() && end == word.data() + word.size() && std::isfinite(value),
            fmt::format("\"{}\" is not {}", word, kind));
    return value;
}

} // namespace

void fail(std::string reason) {
    throw Failure{std::move(reason)};
}

void require(bool condition, const std::string& reasonIfNot) {
    if (!condition)
        fail(reasonIfNot);
}

std::string Call::text(std::size_t from) const {
    // Capped, so that a start past the last argument gives an empty text.
    const auto skipped = static_cast<std::ptrdiff_t>(std::min(from, m_arguments.size()));
    return fmt::to_string(fmt::join(m_arguments.begin() + skipped, m_arguments.end(), " "));
}

int Call::integer(std::size_t index) const {
    return parse<int>(word(index), "a whole number");
}

float Call::number(std::size_t index) const {
    return parse<float>(word(index), "a number");
}

bool Call::onOff(std::size_t index) const {
    require(word(index) == "on" || word(index) == "off", fmt::format("\"{}\" is neither on nor off", word(index)));
    return word(index) == "on";
}

server::TestHooks& Call::server() const {
    require(game.getServerHooks(), "a server outside the driver cannot be steered");
    return *game.getServerHooks();
}

void Call::await(const std::function<bool()>& condition, const std::string& reasonIfNever, float seconds) const {
    if (!game.waitUntil(condition, seconds))
        fail(reasonIfNever + ". On screen:\n" + support::describeScene());
}

Command::Command(std::string usage, std::string help, Action action)
    : m_usage(std::move(usage)), m_help(std::move(help)), m_action(action) {
    std::istringstream words(m_usage);
    std::string name;
    words >> name;
    for (std::string argument; words >> argument;) {
        // "small-disk KILOBYTES [full]" takes 1 to 2 arguments, "lose FILE..." takes 1 or more.
        m_fewest += argument.starts_with('[') ? 0 : 1;
        m_most = argument.find("...") == std::string::npos ? m_most + 1 : std::numeric_limits<std::size_t>::max();
    }
    if (!registry().emplace(name, this).second) {
        fmt::print(stderr, "the command {} is defined twice\n", name);
        std::abort();
    }
}

const std::map<std::string, const Command*>& Command::all() {
    return registry();
}

} // namespace driver
