#pragma once

#include "engine/core/Geometry.h"
#include "support/Harness.h"

#include <map>
#include <string>
#include <vector>

namespace driver {

/// Ends the journey at the current line. Commands raise it through `fail` and `require`.
struct Failure {
    std::string reason;
};

[[noreturn]] void fail(std::string reason);
void require(bool condition, const std::string& reasonIfNot);

/// One use of a command: its arguments, and the game to use it on. An argument of the wrong kind fails the journey.
class Call {
public:
    Call(support::Harness& game, const std::vector<std::string>& arguments, const std::filesystem::path& shotFolder)
        : game(game), shotFolder(shotFolder), m_arguments(arguments) {}

    bool has(std::size_t index) const { return index < m_arguments.size(); }

    const std::string& word(std::size_t index) const { return m_arguments.at(index); }
    /// This argument and all after it, joined by blanks.
    std::string text(std::size_t from) const;
    int integer(std::size_t index) const;
    int integer(std::size_t index, int fallback) const { return has(index) ? integer(index) : fallback; }
    float number(std::size_t index) const;
    float number(std::size_t index, float fallback) const { return has(index) ? number(index) : fallback; }
    /// Two arguments, x and y.
    engine::Point point(std::size_t index) const { return {number(index), number(index + 1)}; }
    /// "on" or "off".
    bool onOff(std::size_t index) const;

    /// Fails when the game plays on a server elsewhere.
    server::TestHooks& server() const;
    /// Plays frames until the condition holds; else fails, telling what is on screen.
    void await(const std::function<bool()>& condition, const std::string& reasonIfNever,
               float seconds = support::Harness::kPatienceSeconds) const;

    support::Harness& game;
    const std::filesystem::path& shotFolder;

private:
    const std::vector<std::string>& m_arguments;
};

/// A word of the journey language. A file in commands/ adds one by defining it:
///
///     const Command wait("wait SECONDS", "lets time pass", [](Call& call) { call.game.wait(call.number(0)); });
///
/// The usage says how many arguments it takes: those in [brackets] may be left out, and one ending in ... may be many.
class Command {
public:
    using Action = void (*)(Call&);

    Command(std::string usage, std::string help, Action action);

    /// By name.
    static const std::map<std::string, const Command*>& all();

    const std::string& getUsage() const { return m_usage; }
    const std::string& getHelp() const { return m_help; }
    bool accepts(std::size_t argumentCount) const { return argumentCount >= m_fewest && argumentCount <= m_most; }
    void run(Call& call) const { m_action(call); }

private:
    std::string m_usage;
    std::string m_help;
    Action m_action;
    std::size_t m_fewest = 0;
    std::size_t m_most = 0;
};

} // namespace driver
