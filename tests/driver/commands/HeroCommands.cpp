// What the player owns, and what the choices made between runs have come to in the run under way.

#include "DataManager/MinionManager.h"
#include "DataManager/UserData.h"
#include "Scene/Run/RunSystems.h"
#include "Scene/Run/RunnersScene.h"
#include "driver/Command.h"

#include <fmt/format.h>

namespace driver {
namespace {

// Gives every fact as text, so that one command can compare them all. Enums appear as their
// numbers, and a VALUE has to be written just as fmt prints it: 1 matches, 01 does not.
std::map<std::string, std::string> factsOf(const RunnersScene& run, const OurBoss& hero) {
    // The side is judged by what lies at the point (1, 1): Attack there means left, and any other
    // skill means right.
    const bool attacksOnLeft = run.systems().controls.skillAt({1, 1}) == UIButtonType::Attack;
    return {{"team", fmt::to_string(static_cast<int>(hero.getTeam()))},
            {"gold-bonus", fmt::to_string(hero.skin.goldBonus)},
            {"air-power", fmt::to_string(hero.skin.doublePower)},
            {"gold", fmt::to_string(UserData::sharedUserData()->getBasicStat(BasicStat::Gold))},
            {"difficulty", fmt::to_string(static_cast<int>(run.getDifficulty()))},
            {"attack-side", attacksOnLeft ? "left" : "right"}};
}

const Command expectInRun("expect-in-run FACT VALUE",
                          "the run's team, gold-bonus, air-power, gold, difficulty or attack-side is that now",
                          [](Call& call) {
                              // This must come before factsOf, which takes the run by reference
                              // and reads its controls and difficulty.
                              const RunnersScene* run = RunnersScene::running();
                              require(run != nullptr, "no run is under way");
                              const auto facts = factsOf(*run, *MinionManager::sharedMinionManager()->peekPlayer());
                              const auto fact = facts.find(call.word(0));
                              require(fact != facts.end(), "there is no such fact");
                              // The check is made once, without waiting, so the journey has to
                              // bring the run to the expected state first.
                              require(fact->second == call.word(1), fmt::format("it is {}", fact->second));
                          });

// Needs no run under way, as the count comes from the user data; it too is compared at once.
const Command expectHammers("expect-hammers COUNT", "the player has that many hammers", [](Call& call) {
    const int count = UserData::sharedUserData()->hammerNumber();
    require(count == call.integer(0), fmt::format("there are {}", count));
});

} // namespace
} // namespace driver
