// Starting a run directly, and looking at how it stands.

#include "driver/commands/RunCommands.h"

#include "DataManager/MinionManager.h"
#include "DataManager/UserData.h"
#include "OVClasses/OurBoss.h"
#include "Scene/Run/RunnersScene.h"

#include <fmt/format.h>

namespace driver {

// Reads the words from the given place to the last, so options must end a command. Options left
// out keep the defaults of RunSetup, and the later of two equal ones wins.
support::RunSetup readRunSetup(const Call& call, std::size_t from) {
    support::RunSetup setup;
    for (std::size_t i = from; call.has(i); ++i) {
        const std::string& option = call.word(i);
        if (option == "guest") {
            setup.isGuest = true;
            continue;
        }
        // Moves on to the value, which the loop then steps over: in "level 12 guest", 12 is
        // consumed here and guest is the next option. The name was taken before the step, so the
        // message still names the option.
        require(call.has(++i), fmt::format("\"{}\" needs a value", option));
        // Known names are tried first; any other name with a dot is kept with its value as text,
        // and the rest are refused. A difficulty outside 0 to 2 is brought to the nearer end, so 5
        // becomes 2.
        if (option == "hero")
            setup.character = call.integer(i);
        else if (option == "skin")
            setup.skin = call.integer(i);
        else if (option == "level")
            setup.level = call.integer(i);
        else if (option == "map")
            setup.map = call.integer(i);
        else if (option == "difficulty")
            setup.difficulty = static_cast<DifficultyMode>(std::clamp(call.integer(i), 0, 2));
        else if (option == "vehicle")
            setup.vehicle = call.integer(i);
        else if (option.find('.') != std::string::npos)
            setup.belongings[option] = call.word(i);
        else
            fail(fmt::format("a run has no option \"{}\"", option));
    }
    return setup;
}

namespace {

const Command
    run("run [OPTION...]",
        "starts a run: guest, or any of hero N, skin N, level N, difficulty N, vehicle TYPE, KEY VALUE; map N",
        [](Call& call) {
            // The options are read before anything starts, so a wrong one fails without touching
            // the game.
            if (const std::optional<std::string> failure = support::startRun(call.game, readRunSetup(call, 0)))
                fail(*failure);
        });

const Command expectRiding("expect-riding SLOT", "the hero is on that vehicle of the garage", [](Call& call) {
    const OurBoss* hero = MinionManager::sharedMinionManager()->peekPlayer();
    // The hero may be null, so that is tested before she is asked about her vehicle.
    require(hero && hero->isRiding() && hero->vehicle.index == call.integer(0), "she is not");
});

const Command expectMetres("expect-metres METRES [SECONDS]", "the run gets that far", [](Call& call) {
    // The distance counts only while a run is on screen, so a figure found without one does not
    // satisfy the wait.
    const auto hasGotThere = [&] {
        return RunnersScene::running() &&
               UserData::sharedUserData()->getBasicStat(BasicStat::Distance) >= call.integer(0);
    };
    call.await(hasGotThere, "it did not", call.number(1, support::Harness::kPatienceSeconds));
});

} // namespace
} // namespace driver
