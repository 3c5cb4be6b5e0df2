/*
 * Plays the home scene and the credits against a test server. The home tests log in, arrange how
 * the server answers start_stage, call tryFight() and follow the loading layer, the alert and the
 * scene that comes next; another reloads the background for each map. The credits are opened
 * directly after a login, and both ways out of them, a tap and waiting, lead back home.
 */
#include "Scene/HomeScene.h"

#include "Base/Audio/OVAudio.h"
#include "Layer/Common/LoadingLayer.h"
#include "Scene/CreditScene.h"
#include "Scene/Run/RunnersScene.h"
#include "Scene/Start/StartScene.h"
#include "Stage/StageLogic.h"
#include "support/OnlineTest.h"
#include "support/Trees.h"

namespace {

class HomeSceneTest : public OnlineTest {
protected:
    static bool isLoading() { return LoadingLayer::sharedLoadingLayer()->isVisible(); }

    static engine::Sprite* background() {
        const auto& children = HomeScene::running()->getChildren();
        // loadBg() has to replace the old picture. One left behind would make three children, and
        // the front one would be the wrong picture to measure.
        EXPECT_EQ(children.size(), 2u) << "one background and the menu";
        return dynamic_cast<engine::Sprite*>(children.front().get());
    }
};

TEST_F(HomeSceneTest, AFightCostsAHammerAndARefusalKeepsThePlayerHome) {
    launchToHome();
    const int hammers = data().hammerNumber();

    // Code 2 and code 0 differ only in their message. In both cases the loading layer goes when
    // the alert comes, and the callback has run once the alert is closed.
    for (const auto& [code, message] : {std::pair{2, "out of hammers"}, {0, "can't be reached"}}) {
        bool stayed = false;
        serverHooks().refuseRequests("start_stage", code);
        HomeScene::running()->tryFight([&] { stayed = true; });
        EXPECT_TRUE(isLoading());
        expectText(message);
        EXPECT_FALSE(isLoading());
        back();
        EXPECT_TRUE(stayed);
    }

    HomeScene::running()->tryFight();
    expect<RunnersScene>();
    // One hammer less in total also proves that the two refused attempts cost nothing.
    EXPECT_EQ(data().hammerNumber(), hammers - 1);
}

TEST_F(HomeSceneTest, AnUnknownAnswerLeadsToTheTitleOnceItsAlertIsClosed) {
    launchToHome();
    serverHooks().refuseRequests("start_stage", 3);
    HomeScene::running()->tryFight();
    expectText("can't be reached");
    // Any time may pass while the alert is open: the way to the title starts only with back().
    wait(1);
    EXPECT_TRUE(HomeScene::running());
    back();
    expect<StartScene>(0.1f);
}

TEST_F(HomeSceneTest, EveryMapHasABackgroundThatCoversTheWindowAndDrifts) {
    launchToHome();
    for (int map = 0; map < ov::config().countForKey("Map"); ++map) {
        StageLogic::sharedStageLogic()->resetMapIndex(map);
        HomeScene::running()->loadBg();
        EXPECT_EQ(background()->getBoundingBox().size, engine::Size(1024, 320));
    }

    // A picture of one unit is scaled to 320, and must be laid out twice to cover 480.
    support::configure("scene.home.bgFormat", R"("1x1.png")");
    HomeScene::running()->loadBg();
    EXPECT_EQ(background()->getBoundingBox().size, engine::Size(640, 320));
    wait(70);
    // After 70 seconds the picture has drifted 700 units, 10 a second, and has wrapped once at its
    // width of 640, which leaves 60. The texture rectangle counts in unscaled units, hence the
    // factor.
    EXPECT_NEAR(background()->getTextureRect().origin.x * background()->getScale(), 700 - 640, 1);
}

TEST(CreditGapTest, HeadingsAndTheClosingPictureOpenSections) {
    std::vector<float> gaps;
    for (int page = 0; page < 9; ++page)
        gaps.push_back(CreditScene::gapAbove(page, 2, 5));
    // The wide gap of 100 stands above pages 0, 2 and 6, and 40 above the others.
    EXPECT_THAT(gaps, testing::ElementsAre(100, 40, 100, 40, 40, 40, 100, 40, 40));
}

class CreditSceneTest : public HomeSceneTest {};

TEST_F(CreditSceneTest, ASwipeScrollsAndATapGoesHome) {
    logIn();
    show(CreditScene::create());
    wait(2);
    for (const char* name : {"first", "second", "third", "fourth", "fifth"}) {
        shot(name);
        drag({240, 30}, {240, 230}, 2);
    }
    expect<CreditScene>(0.1f);

    // A movement this small, 6 across and 4 up, still counts as a tap, unlike the drags of 200
    // above.
    drag({240, 100}, {246, 104});
    expect<HomeScene>(1);
    EXPECT_EQ(ov::OVAudio::sharedAudio()->getMusicIndex(), 2);
}

TEST_F(CreditSceneTest, LeftAloneTheyLingerOnTheLastPageAndEnd) {
    logIn();
    const auto& children = show(CreditScene::create())->getChildren();
    const engine::Node* roll = *std::ranges::find_if(
        children, [](const engine::Node* child) { return dynamic_cast<const ov::OVLayer*>(child) != nullptr; });
    // The roll starts below zero and rises 40 units a second until it rests at 0. From -2000 that
    // takes 50 seconds; 4.8 more fall within the pause on the last page, and the scene change
    // follows in the next second.
    wait(-roll->getPositionY() / 40 + 4.8f);
    EXPECT_EQ(roll->getPositionY(), 0);
    shot("last");
    expect<HomeScene>(1);
}

} // namespace
