/*
 * Replays the tutorial with heroes 0 to 3 on an account that already has a level, a vehicle and
 * items. After a login with prepared values, rounds of taps go on until the tutorial has gone. The
 * test then checks that the home layer follows, that the combo item is still there and that the
 * next real run puts the hero on her vehicle.
 */
#include "Scene/Tutorial/TutorialScene.h"

#include "DataManager/MinionManager.h"
#include "Layer/Home/HomeTag.h"
#include "Layer/Home/StageSceneHomeLayer.h"
#include "Scene/BeforeTutorialScene.h"
#include "Scene/Run/RunSystems.h"
#include "support/OnlineTest.h"

namespace {

/// The journeys teach a beginner; this is the replay by a player who has everything, for each hero.
class TutorialReplayTest : public OnlineTest, public testing::WithParamInterface<int> {
protected:
    void logInAsVeteran(int hero) {
        logIn({{fmt::format("b.character{}.isAvailable", hero), "1"},
               {fmt::format("i.character{}.level", hero), "35"},
               {"i.vehicle.maxIndex", "0"},
               {"i.vehicle0.type", "4"},
               {"i.vehicle0.level", "1"},
               {"i.phoenixProtectNumber", "1"},
               {"i.maxComboItemNumber", "1"},
               {"i.goddessBlessNumber", "1"}});
        data().setCharacterIndex(hero);
        data().setVehicleIndex(0);
        data().setDifficultyMode(DifficultyMode::Hell);
        data().setIsControlReverse(true);
        data().setIsTipOn(false);
        MinionManager::sharedMinionManager()->setPlayer();
    }

    static bool isRiding(RunnersScene* run) { return run->systems().units.getPlayer()->isRiding(); }

    void jumpTwiceAndAttack() {
        // Two taps on the left and one on the right follow the usual layout, although the login
        // has reversed the controls.
        for (const float x : {80.f, 80.f, 400.f}) {
            tap(x, 100);
            wait(0.25f);
        }
        wait(1);
    }
};

TEST_P(TutorialReplayTest, AVeteranCanFinishItAndLosesNothing) {
    logInAsVeteran(GetParam());
    show(BeforeTutorialScene::create());
    EXPECT_FALSE(isRiding(expect<TutorialScene>()));

    // Both loops look for the tutorial again before going on, since a tap may end it and the next
    // would land on the scene that follows. After 40 rounds the test gives up, and the expectation
    // below reports it.
    for (int round = 0; round < 40 && find<TutorialScene>(); ++round) {
        jumpTwiceAndAttack();
        for (int blow = 0; blow < 4 && find<TutorialScene>(); ++blow) {
            tap(400, 100);
            wait(0.4f);
        }
    }
    expect<StageSceneHomeLayer>();
    EXPECT_EQ(data().getMaxComboItemNumber(), 1);
    expectInSyncWithServer();

    press<StageSceneHomeLayer>(HomeTag::Fight);
    EXPECT_TRUE(isRiding(expect<RunnersScene>()));
}

// The upper bound is left out, so the heroes are 0, 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Heroes, TutorialReplayTest, testing::Range(0, 4));

} // namespace
