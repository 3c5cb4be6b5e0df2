/*
 * Reads the command line into one Trial, runs the trial that was named, and turns its result into
 * the exit code.
 */
#include "shell/Options.h"
#include "stress/Trials.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    stress::Trial trial;
    // The lambdas refer to trial and read it only when called, so the map can be built before the
    // options are parsed. Its keys are also the names that the command line accepts.
    const std::map<std::string, std::function<bool()>> trials{
        {"monkey", [&] { return stress::playAtRandom(trial, /*onBadNetwork=*/false); }},
        {"network", [&] { return stress::playAtRandom(trial, /*onBadNetwork=*/true); }},
        {"kill", [&] { return stress::killAtRandom(trial); }},
        {"runs", [&] { return stress::repeatRuns(trial); }},
    };
    std::string name;

    CLI::App app("Tries to break the real game; see docs/journeys.md.", "quenfall-stress");
    app.add_option("TRIAL", name, "What to try")->required()->check(CLI::IsMember(trials));
    app.add_option("SIZE", trial.size, "How many events, kills or runs")->required()->check(CLI::PositiveNumber);
    app.add_option("--seed", trial.seed, "Seeds the game, the server and the input (1)")->type_name("N");
    app.add_flag("--trace", trial.isTraced, "Prints each event and each request");
    if (const auto exitCode = desktop::parseCommandLine(app, argc, argv))
        return *exitCode;
    // Each finished line goes out at once, even into a pipe or file, so a crash does not swallow
    // the last events.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    return trials.at(name)() ? EXIT_SUCCESS : EXIT_FAILURE;
}
