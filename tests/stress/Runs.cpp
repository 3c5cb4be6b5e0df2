// The bot plays one short run after another: half of them by way of home, and the other half by restart.

#include "Base/Core/OVObjectManager.h"
#include "BattleUI/StageSceneOptionLayer.h"
#include "Layer/Home/HomeTag.h"
#include "Layer/Result/StageSceneGameResultLayer.h"
#include "Layer/Shop/ShopTag.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "stress/Dice.h"
#include "stress/Launch.h"
#include "stress/Trials.h"
#include "support/Bot.h"
#include "support/SceneQuery.h"
#include "support/TempFolder.h"

#include <fmt/format.h>

#include <fstream>
#include <malloc.h>

// Weak, so the program links without a sanitizer too. The address is then null, and the heap gauge
// tests it before calling.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace stress {
namespace {

using support::findOnTop;
using support::findVisible;
using support::Harness;
using Choice = StageSceneOptionLayer::Tag;

// A run is played for this long plus a roll of up to twice as much, so for 8 to 24 seconds.
constexpr float kShortestRunSeconds = 8;
constexpr int kResultOkTag = static_cast<int>(StageSceneGameResultLayer::Tag::Ok);
constexpr long kKilobyte = 1024;

// One figure that must not keep rising from run to run. The lambdas capture nothing, so a plain
// function pointer holds them.
struct Gauge {
    const char* name;
    long (*read)();
    /// How far it may rise without a leak.
    long slack;
};

// The index of a gauge is also its index in Readings. The traced line prints exactly four, so a
// fifth gauge needs a change there as well.
constexpr Gauge kGauges[] = {
    {"live objects", [] { return static_cast<long>(engine::Object::liveCount()); }, 200},
    {"registry entries",
     [] { return static_cast<long>(ov::OVObjectManager::sharedObjectManager()->getObjects()->count()); }, 0},
    {"textures", [] { return static_cast<long>(engine::TextureCache::instance().count()); }, 4},
    // The Java VM's compiler takes its memory from the same heap, whenever it likes.
    {"heap, KB",
     [] {
         if (__sanitizer_get_current_allocated_bytes)
             return static_cast<long>(__sanitizer_get_current_allocated_bytes()) / kKilobyte;
         // glibc maps large blocks apart from its heap and counts them in hblkhd. With uordblks
         // alone, a leak of large blocks would not show.
         return static_cast<long>(mallinfo2().uordblks + mallinfo2().hblkhd) / kKilobyte;
     },
     4 * kKilobyte},
};

using Readings = std::array<std::vector<long>, std::size(kGauges)>;

void press(Harness& game, std::string_view screen, auto tag) {
    if (const auto failure = game.press(screen, static_cast<int>(tag)))
        fail(*failure);
}

/// Closes whatever dialogs come, until the condition holds.
void passDialogs(Harness& game, const std::function<bool()>& condition) {
    // With half a second to each try, the game gets about 200 seconds.
    constexpr int kMostTries = 400;
    for (int tries = 0; !game.waitUntil(condition, 0.5f); ++tries) {
        if (tries == kMostTries)
            fail("the game does not go on");
        // No dialog is up, so the game may just be slow. The wait still uses up a try.
        if (!findOnTop("OVLayerModal"))
            continue;
        // The result layer is left by its own button, and other dialogs by the back key.
        if (!support::findButtons("StageSceneGameResultLayer", kResultOkTag).empty())
            press(game, "StageSceneGameResultLayer", kResultOkTag);
        else
            game.back();
    }
}

/// A run tells the server when it begins.
int countRuns(Harness& game) {
    return game.getServerHooks()->requestCount("check_stage");
}

// Settling can bring up another dialog, so the loop clears dialogs again until the page is still
// on top once the requests have ended.
void enterRunFromHome(Harness& game) {
    do
        passDialogs(game, [] { return findOnTop("StageScenePage"); });
    while (game.settle() && !findOnTop("StageScenePage"));
    // Read before the press, so that the wait below can tell the new run's request from those of
    // earlier runs.
    const int runs = countRuns(game);
    if (findOnTop("StageSceneShopLayer"))
        press(game, "StageSceneShopLayer", ShopTag::Fight);
    else
        press(game, "StageSceneHomeLayer", HomeTag::Fight);
    passDialogs(game, [&] { return countRuns(game) > runs && findOnTop("RunnersScene"); });
}

/// Plays the run that has just begun and enters the next. A hero who dies goes by way of home in any case.
void playRun(Harness& game, Choice choice, Dice& dice) {
    const int runs = countRuns(game);
    // The bot gives false when the run ended before its time. There is nothing left to pause then,
    // and passDialogs takes over from the result.
    if (support::Bot(game, {.unsteadinessSeconds = 0}).play(kShortestRunSeconds + dice.upTo(kShortestRunSeconds * 2))) {
        game.capture();
        game.back();
        // If the option layer does not come within a second, nothing is pressed, and passDialogs
        // deals with whatever is on screen.
        if (game.waitUntil([] { return findOnTop("StageSceneOptionLayer"); }, 1))
            press(game, "StageSceneOptionLayer", choice);
    }
    // The old run's scene is still on top just after a restart, so the scene alone proves nothing;
    // the request count must have risen too.
    passDialogs(game,
                [&] { return findVisible("HomeScene") || (countRuns(game) > runs && findOnTop("RunnersScene")); });
    if (findVisible("HomeScene"))
        enterRunFromHome(game);
}

/// Caches fill at first, and each map has its own needs. But a leak lifts even the lowest of the late readings above
/// the highest of the earlier ones.
bool isLevel(const Readings& readings) {
    bool isLevel = true;
    for (std::size_t gauge = 0; gauge < readings.size(); ++gauge) {
        const std::span all(readings[gauge]);
        // With 10 readings the quarters start at 0, 2, 5 and 7 and hold 2, 3, 2 and 3. Fewer than
        // four readings would leave a quarter empty, and minmax needs at least one value.
        const auto quarter = [&](std::size_t index) {
            const std::size_t begin = index * all.size() / 4;
            return std::ranges::minmax(all.subspan(begin, (index + 1) * all.size() / 4 - begin));
        };
        // The third quarter is printed but not judged. For textures, with a slack of 4, an early
        // peak of 50 allows a late low of 54, and 55 counts as growth.
        const bool hasGrown = quarter(3).min > std::max({quarter(0).max, quarter(1).max}) + kGauges[gauge].slack;
        fmt::print("  {:<18}", kGauges[gauge].name);
        for (std::size_t index = 0; index < 4; ++index)
            fmt::print("{:>16}", fmt::format("{}-{}", quarter(index).min, quarter(index).max));
        fmt::print("{}\n", hasGrown ? "  GROWS" : "");
        isLevel = isLevel && !hasGrown;
    }
    return isLevel;
}

void playRuns(Harness& game, const Trial& trial) {
    constexpr int kFewestRunsEachWay = 4;
    // A size of 20 gives 10 runs each way, and a size of 3 still gives 4, so that isLevel has a
    // reading for each quarter.
    const int runsEachWay = std::max(trial.size / 2, kFewestRunsEachWay);
    Dice dice(trial.seed);
    game.getServerHooks()->setUserData("", {{"i.hammerNumber", std::to_string(4 * runsEachWay)},
                                            {"i.character0.level", "10"},
                                            {"i.vehicle.maxIndex", "0"},
                                            {"i.vehicle0.type", "4"},
                                            {"i.vehicle0.level", "1"}});
    game.setFrameRate(30);
    game.launch();
    game.step();
    requireLogin(game);
    enterRunFromHome(game);

    bool isAllLevel = true;
    for (const Choice choice : {Choice::Quit, Choice::Restart}) {
        // Each way is measured against itself, since leaving by way of home and restarting need
        // not keep the same things alive.
        Readings readings;
        for (int run = 0; run < runsEachWay; ++run) {
            playRun(game, choice, dice);
            // playRun ends inside the next run. Once that run's requests are done, every reading
            // is taken at the same point.
            game.settle();
            for (std::size_t gauge = 0; gauge < readings.size(); ++gauge)
                readings[gauge].push_back(kGauges[gauge].read());
            if (trial.isTraced)
                fmt::print("{} {} {} {}\n", readings[0].back(), readings[1].back(), readings[2].back(),
                           readings[3].back());
            requireNoProblems(game);
            noteProgress();
        }
        fmt::print("At the start of {} runs {}, quarter by quarter:\n", runsEachWay,
                   choice == Choice::Quit ? "by way of home" : "by restart");
        // isLevel stands first, so its table is printed even when the other way has already
        // failed.
        isAllLevel = isLevel(readings) && isAllLevel;
    }
    if (!isAllLevel)
        fail("something leaks");
}

} // namespace

bool repeatRuns(const Trial& trial) {
    const support::TempFolder folder;
    const Harness::Setup setup{.options = {.dataDir = folder.getPath(), .size = {960, 640}}, .seed = trial.seed};
    return Launch(setup, [&](Harness& game) { playRuns(game, trial); }).wait() == Launch::End::Closed;
}

} // namespace stress
