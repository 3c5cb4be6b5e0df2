/*
 * Starts a run directly, with the account, the server's data and the random numbers arranged
 * beforehand. startRun leaves the old scene, logs in unless the player is a guest, seeds the
 * random generators if asked to, and enters the runners' scene. logIn writes the belongings on the
 * server before it connects, then makes the choices in UserData. A failure there ends startRun
 * before the run is entered.
 */
#include "support/RunSetup.h"

#include "Base/Account/OVAccount.h"
#include "Base/Config/OVConfig.h"
#include "Base/Network/OVNetwork.h"
#include "DataManager/MinionManager.h"
#include "DataManager/StatisticsManager.h"
#include "DataManager/UserData.h"
#include "Scene/Run/RunnersScene.h"
#include "Stage/StageLogic.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"

#include <fmt/format.h>

namespace support {
namespace {

int skinOf(const RunSetup& setup) {
    return setup.skin.value_or(ov::config().int0ForKey("character[%d].defaultSkinIndex", setup.character));
}

server::UserData belongingsOf(const RunSetup& setup) {
    constexpr int kLevelByDifficulty[] = {1, UserData::kHardModeLevel, UserData::kHellModeLevel};
    // The difficulty's numeric value is the index, so the table must keep the order of the enum.
    // Level 1 on a difficulty with value 1 comes out as kHardModeLevel at least; a higher level
    // stays as given.
    const int level = std::max(setup.level, kLevelByDifficulty[static_cast<int>(setup.difficulty)]);
    server::UserData values = setup.belongings;
    values.insert({{fmt::format("b.character{}.isAvailable", setup.character), "1"},
                   {fmt::format("i.character{}.level", setup.character), std::to_string(level)},
                   {fmt::format("b.character{}.skin{}.isAvailable", setup.character, skinOf(setup)), "1"}});
    if (setup.vehicle)
        values.insert({{"i.vehicle.maxIndex", "0"},
                       {"i.vehicle0.type", std::to_string(*setup.vehicle)},
                       {"i.vehicle0.level", "1"}});
    return values;
}

std::optional<std::string> logIn(Harness& game, const RunSetup& setup) {
    server::TestHooks* server = game.getServerHooks();
    if (!server)
        return "the game plays on a server elsewhere";
    ov::OVNetwork* network = ov::OVNetwork::sharedNetwork();
    ov::OVAccount* account = ov::OVAccount::sharedAccount();
    account->login(network, {});
    game.settle();
    const bool isKnown = std::ranges::count(server->players(), account->getId()) > 0;
    server->setUserData(isKnown ? account->getId() : "", belongingsOf(setup));

    // Filled in beforehand, so that a reply that does not come counts as a failure; an empty
    // message means success. The callback shares ownership because it may outlive this call.
    auto failure = std::make_shared<std::string>("the server did not answer");
    network->removeCachedData();
    network->connect(network, [failure](bool, const std::string& message) { *failure = message; });
    game.settle();
    if (!failure->empty())
        return *failure;
    StatisticsManager::sharedStatisticsManager()->reload();

    UserData& data = *UserData::sharedUserData();
    data.setCharacterIndex(setup.character);
    data.setSkinIndex(skinOf(setup));
    data.setDifficultyMode(setup.difficulty);
    // Slot 0 is where belongingsOf put the vehicle, and -1 stands for none.
    data.setVehicleIndex(setup.vehicle ? 0 : -1);
    network->startStage(network, {});
    game.settle();
    return std::nullopt;
}

} // namespace

std::optional<std::string> startRun(Harness& game, const RunSetup& setup) {
    engine::Director& director = engine::Director::instance();
    director.replaceScene(engine::Scene::create());
    game.step();

    UserData::sharedUserData()->setIsGuestMode(setup.isGuest);
    if (!setup.isGuest)
        if (std::optional<std::string> failure = logIn(game, setup))
            return failure;
    // Comes after the login, so that numbers drawn while logging in do not shift the run's
    // sequence. The engine's generator and the C library's keep separate states, so both are
    // seeded.
    if (setup.seed) {
        engine::random::seed(*setup.seed);
        srand48(*setup.seed);
    }
    MinionManager::sharedMinionManager()->setPlayer();
    MinionManager::sharedMinionManager()->setPrince(true);
    StageLogic::sharedStageLogic()->resetMapIndex(setup.map);
    director.replaceScene(RunnersScene::scene());
    game.step();
    return std::nullopt;
}

} // namespace support
