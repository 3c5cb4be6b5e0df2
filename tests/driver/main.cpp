/*
 * Plays one journey script through the game and reports the outcome as an exit code that ctest
 * understands. The command line fills the setup first, then defaults replace the folders left out,
 * and only then is the journey built and played.
 */
#include "driver/Command.h"
#include "driver/Journey.h"
#include "support/TempFolder.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

/// What ctest takes for a test that was skipped.
constexpr int kSkipped = 77;

// Becomes the footer of the help text. Usages are padded to 42 columns so that the explanations
// line up.
std::string listCommands() {
    std::string list = "Commands (see docs/journeys.md):";
    for (const auto& [name, command] : driver::Command::all())
        list += fmt::format("\n  {:<42} {}", command->getUsage(), command->getHelp());
    return list;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path script;
    std::filesystem::path shotFolder;
    support::Harness::Setup setup;

    CLI::App app("Plays a journey through the real game, offscreen, seeded and on virtual time.", "quenfall-drive");
    app.add_option("SCRIPT", script, "The journey, one command a line")->required();
    setup.options.addTo(app);
    app.add_option("--seed", setup.seed, "Seeds the game and the server (1)")->type_name("N");
    app.add_option("--shots", shotFolder, "Where pictures go (shots/NAME in the build folder)")->type_name("DIR");
    app.footer(listCommands());
    // A value here means that the program is to end at once, before any folder is made.
    if (const auto exitCode = desktop::parseCommandLine(app, argc, argv))
        return *exitCode;

    // Must live until the journey has ended, because the game may keep its data there; it is
    // removed when main returns.
    const support::TempFolder temporary;
    if (setup.options.dataDir.empty())
        setup.options.dataDir = temporary.getPath();
    // Each script gets its own folder of pictures, named without the extension: buy.txt leads to
    // shots/buy.
    if (shotFolder.empty())
        shotFolder = desktop::getInstallFolder() / "shots" / script.stem();
    switch (driver::Journey(script, setup, shotFolder).play()) {
    case driver::Journey::Outcome::Passed: return EXIT_SUCCESS;
    case driver::Journey::Outcome::Skipped: return kSkipped;
    case driver::Journey::Outcome::Failed: break;
    }
    return EXIT_FAILURE;
}
