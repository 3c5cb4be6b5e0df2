/*
 * Replaces a real run by the tutorial's scene and examines it with the same helpers as a run. The
 * tests cover an idle player, a player who arrives with a vehicle and reversed controls, and a
 * tutorial without opening captions. What the tutorial changes for itself must be undone by the
 * time the next run begins.
 */
#include "Scene/Tutorial/TutorialScene.h"

#include "BattleUI/StageSceneOptionLayer.h"
#include "Classes/Scene/Run/RunTest.h"
#include "Scene/HomeScene.h"
#include "support/Trees.h"

class TutorialSceneTest : public RunTest {
protected:
    void enterTutorial(const support::RunSetup& setup = {}) {
        enterRun(setup);
        engine::Director::instance().replaceScene(TutorialScene::scene());
        // The new scene has to take over before waitForPlay asks, because the run being left is
        // already in the Running state and would satisfy it at once.
        step();
        waitForPlay();
    }
};

TEST_F(TutorialSceneTest, NothingCanHarmAnIdlePlayerAndThePrinceKeepsComingWithinReach) {
    enterTutorial({.map = 3});
    wait(30);
    float nearest = 1000;
    float farthest = 0;
    // The condition never holds, so this samples the prince's lead until the limit of 10 runs out,
    // and the result is of no interest.
    waitUntil(
        [&] {
            const float lead = run().story.getPrince().getPositionX() - playerX();
            nearest = std::min(nearest, lead);
            farthest = std::max(farthest, lead);
            return false;
        },
        10);
    EXPECT_NEAR(nearest, 70, 12);
    EXPECT_NEAR(farthest, 250, 12);
    EXPECT_FALSE(player().isDead());
    EXPECT_EQ(run().speed.getCurrent(), 380);
    EXPECT_EQ(run().units.getEnemies().size(), StoryCast::kSize);
}

TEST_F(TutorialSceneTest, TeachesOnFootWithTheUsualControlsAndLeavesTheNextRunAsItWas) {
    data().setIsControlReverse(true);
    enterTutorial({.vehicle = 4});
    // The reference keeps the prince alive after his scene has gone, so that his opacity can still
    // be read at home.
    const engine::Ref<OurBoss> prince = &run().story.getPrince();
    EXPECT_FALSE(player().isRiding());
    EXPECT_EQ(prince->getOpacity(), 125);
    expectText("Tap the left side");
    jump();
    EXPECT_TRUE(player().body.isInAir);

    back();
    expect<StageSceneOptionLayer>();
    wait(1);
    EXPECT_THAT(support::findButtons("StageSceneOptionLayer", static_cast<int>(StageSceneOptionLayer::Tag::Restart)),
                testing::IsEmpty());
    press<StageSceneOptionLayer>(StageSceneOptionLayer::Tag::Quit);
    ASSERT_TRUE(waitUntil(HomeScene::running));
    EXPECT_EQ(prince->getOpacity(), 255);

    engine::Director::instance().replaceScene(RunnersScene::scene());
    step();
    EXPECT_TRUE(player().isRiding());
    EXPECT_TRUE(data().getIsControlReverse());
}

TEST_F(TutorialSceneTest, WithoutOpeningCaptionsTheFirstTouchBringsTheFirstLesson) {
    support::configure("tutorial", R"({"intro": []})");
    enterTutorial();
    // This touch is on the right half, yet the lesson about the left side must appear.
    attack();
    wait(0.2f);
    EXPECT_TRUE(support::isTextVisible("Tap the left side"));
}
