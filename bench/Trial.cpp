/*
 * Keeps a table of named measurement bodies and runs each one in a child process. Constructing a
 * Trial fills the table; run() starts this same executable with --trial, and runHere() in the
 * child starts a game, calls the body and prints its figures. Back in the parent, figuresOf()
 * waits for the child and parses what it printed.
 */
#include "Trial.h"

#include <fmt/format.h>

#include <sstream>

namespace {

std::map<std::string, Trial::Body>& bodies() {
    // Made on first use, so it exists whichever source file's global Trial is constructed first.
    static std::map<std::string, Trial::Body> all;
    return all;
}

} // namespace

Trial::Trial(std::string name, Body body) : m_name(std::move(name)) {
    bodies()[m_name] = body;
}

Figures Trial::run(benchmark::State& state, int number) const {
    return figuresOf(state,
                     {std::filesystem::read_symlink("/proc/self/exe"), "--trial", m_name, std::to_string(number)});
}

void Trial::report(benchmark::State& state, int number) const {
    for (auto _ : state)
        for (const auto& [name, value] : run(state, number))
            state.counters[name] = value;
}

int Trial::runHere(const std::string& name, int number) {
    if (!bodies().contains(name))
        fail("there is no such trial");
    const support::TempFolder folder;
    support::Harness::Setup setup;
    setup.options.dataDir = folder.getPath();
    std::string error;
    const auto game = support::Harness::start(setup, error);
    if (!game)
        fail(error);
    game->launch();

    for (const auto& [figure, value] : bodies()[name](*game, number))
        fmt::print("figure {} {}\n", figure, value);
    const std::vector<std::string> problems = game->takeProblems();
    fmt::print(stderr, "{}", fmt::join(problems, "; "));
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

void Trial::fail(std::string_view reason) {
    fmt::print(stderr, "{}", reason);
    std::_Exit(EXIT_FAILURE);
}

Figures figuresOf(benchmark::State& state, const support::Process::Command& command) {
    support::Process process(command);
    const int exitCode = process.wait();
    Figures figures;
    std::string lastRemark;
    std::istringstream output(process.getOutput());
    for (std::string line; std::getline(output, line);) {
        std::string word, name;
        // "figure load 12.5" stores 12.5 under "load"; a line without a readable number, such as
        // "figure load", counts as a remark instead.
        if (double value = 0; std::istringstream(line) >> word >> name >> value && word == "figure")
            figures[name] = value;
        else
            lastRemark = line;
    }
    // An exit code of zero without figures is still a failure, and a failing exit code discards
    // figures already printed.
    if (exitCode == EXIT_SUCCESS && !figures.empty())
        return figures;
    state.SkipWithError(fmt::format("exit code {}: {}", exitCode, lastRemark).c_str());
    return {};
}

void once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Unit(benchmark::kSecond);
}
