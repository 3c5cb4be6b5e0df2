/*
 * Checks how she runs and jumps, what ground the track reports under her, and when the figures
 * drawn round her show. The speed table is tested as a plain function, while the other tests play
 * a run: they lay a road with a gap, run to a point measured from its edge and touch the screen
 * there. The distances are chosen from the length of a jump, so a change to gravity, jump speed or
 * running speed can upset several tests at once.
 */
#include "Classes/Scene/Run/RunTest.h"

#include "engine/render/SpriteFrameCache.h"
#include "support/Trees.h"

namespace {

class RunMotionTest : public RunTest {
protected:
    /// The two circles that whirl round the player in a double jump, which show where she is.
    static std::vector<engine::Sprite*> ring() {
        std::vector<engine::Sprite*> circles;
        for (int i = 0; i < 2; ++i) {
            // The circles are recognised by comparing frame pointers with the cache. Were both to
            // share one frame, each would be found twice and the count of 2 would fail.
            const engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().getFrame(
                ov::text(ov::KeyPath("extra.dustEffect[%d].circle", DustType::DoubleJump), i));
            for (engine::Node* child : player().getChildren())
                if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite->getSpriteFrame() == frame)
                    circles.push_back(sprite);
        }
        // An ASSERT cannot be used in a function that returns a value, so a wrong count is
        // reported and the test goes on.
        EXPECT_EQ(circles.size(), 2u);
        return circles;
    }
    static bool isRingShown() {
        return std::ranges::any_of(ring(), [](const engine::Sprite* circle) { return circle->isVisible(); });
    }

    /// The puffs of dust at her heels while she runs.
    static engine::Node& trail() {
        std::vector<engine::Node*> found;
        for (engine::Node* child : scene().getChildren())
            if (child->getZOrder() == 3 && dynamic_cast<engine::Sprite*>(child))
                found.push_back(child);
        EXPECT_EQ(found.size(), 1u);
        return *found.front();
    }
};

TEST(RunSpeedTest, RisesInStepsUpTo7000Metres) {
    using enum DifficultyMode;
    EXPECT_NEAR(RunSpeed::speedAt(0, Normal, 0, 1), 357.47f, 0.01f);
    // Speed is flat within a step: 499 m still gives the starting speed, and 500 m begins the next
    // step.
    EXPECT_EQ(RunSpeed::speedAt(499, Normal, 0, 1), RunSpeed::speedAt(0, Normal, 0, 1));
    EXPECT_NEAR(RunSpeed::speedAt(500, Normal, 0, 1), 403.95f, 0.01f);
    EXPECT_NEAR(RunSpeed::speedAt(0, Hard, 0, 1), 400.35f, 0.01f);
    EXPECT_NEAR(RunSpeed::speedAt(1000, Hell, 0.5f, 1), 433.64f, 0.01f);
    EXPECT_EQ(RunSpeed::speedAt(9000, Normal, 0, 1), RunSpeed::speedAt(7000, Normal, 0, 1));
    EXPECT_EQ(RunSpeed::speedAt(0, static_cast<DifficultyMode>(3), 0, 1), 380) << "an unknown mode";
    // A vehicle's advantage fades.
    EXPECT_NEAR(RunSpeed::speedAt(500, Normal, 0, 1.5f), 403.95f * 1.2f, 0.02f);
}

TEST_F(RunMotionTest, JumpsAlikeAtEveryFrameRate) {
    for (const float frameRate : {30.f, 60.f, 144.f}) {
        SCOPED_TRACE(frameRate);
        harness().setFrameRate(frameRate);
        startOnEmptyRoad();
        // At scale 1 the figures fit together: a launch at 480 that peaks at 96 means a gravity of
        // 1200 and 0.8 s in the air, which at a speed of 380 is 304 units. Height and length grow
        // with the root of the scale, the launch speed with the scale itself.
        const float rootScale = std::sqrt(run().speed.getScale());
        const float from = playerX();
        jump();
        EXPECT_NEAR(player().body.speed.y, 480 * run().speed.getScale(), 0.01f) << "a touch acts at once";
        float highest = 0;
        waitUntil([&] {
            highest = std::max(highest, player().getPositionY());
            return !player().body.isInAir;
        });
        // The peak is sampled once a frame, so the tolerance shrinks with the frame: about 8.3 at
        // 30 frames a second, 1.7 at 144. The length is allowed two frames of running.
        EXPECT_NEAR(highest - kGround, 96 * rootScale, 250 / frameRate);
        EXPECT_NEAR(playerX() - from, 304 * rootScale, 2 * 360 / frameRate);

        // A jump covers a little under 300 at the starting speed. From 15 before the edge that
        // clears 15 + 270 = 285, but not 15 + 380 = 395.
        runTo(layRoad(200, 270) - 15);
        jump();
        wait(1.5f);
        EXPECT_EQ(player().getPositionY(), kGround) << "one jump clears this gap";

        runTo(layRoad(200, 380) - 15);
        jump();
        wait(1.5f);
        EXPECT_TRUE(player().isDead()) << "but not this one";
        EXPECT_EQ(deathReason(), DeathReason::Pit);
    }
}

TEST_F(RunMotionTest, AThirdJumpTakesAnEmergencyJump) {
    startOnEmptyRoad({.belongings = {{"i.emergencyJumpNumber", "2"}}});
    const auto jumpsAgain = [this] {
        wait(0.2f);
        // After 0.2 s gravity has slowed her, so an accepted jump raises the vertical speed at
        // once and a refused one leaves it as it was.
        const float speed = player().body.speed.y;
        jump();
        return player().body.speed.y > speed;
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(jumpsAgain()) << i;
    EXPECT_FALSE(jumpsAgain()) << "one in a run";
    EXPECT_EQ(data().getEmergencyJumpNumber(), 1);
    EXPECT_EQ(figure(BasicStat::Jumps), 3);
    // The emergency jump counts as a double jump too: of three accepted jumps, all but the first
    // are doubles.
    EXPECT_EQ(figure(BasicStat::DoubleJumps), 2);
}

TEST_F(RunMotionTest, AFallCountsAsTheFirstJumpOnlyOnceTheLedgeIsWellBehind) {
    startOnEmptyRoad();
    for (const auto& [beyondLedge, jumpsUsed] : {std::pair(20.f, 1), std::pair(90.f, 2)}) {
        // She runs off the ledge without a touch, so she is already falling when the jump comes.
        // At 20 past it the jump is still her first; at 90 the fall has used that one up.
        runTo(layRoad(200, 200) + beyondLedge);
        jump();
        EXPECT_EQ(run().jumps.getJumpCount(), jumpsUsed) << beyondLedge;
        waitForLanding();
    }
}

TEST_F(RunMotionTest, TheRingHidesWithTheShadowAndTheTrailOnlyInTheAir) {
    enterRun();
    ASSERT_TRUE(waitUntil([] { return scene().getState() == RunState::Intro; }));
    // This leaves no ground under her, which the check after the step relies on. The road is laid
    // again before play begins.
    run().track.loadMapTile();
    // The ring is switched on, so only the missing ground can account for its being hidden.
    MinionManager::sharedMinionManager()->setVisibleCircle(true);
    step();
    EXPECT_FALSE(isRingShown()) << "no ground under her in the intro";
    layRoad();

    waitForPlay();
    emptyTheRoad();
    EXPECT_TRUE(trail().isVisible());
    const float gap = layRoad(200, 300);
    runTo(gap - 15);
    jump();
    EXPECT_FALSE(trail().isVisible());
    runTo(gap + 60);
    jump();
    EXPECT_TRUE(isRingShown()) << "a double jump whirls it";
    step();
    EXPECT_FALSE(player().getDecorations().shadow->isVisible());
    EXPECT_FALSE(isRingShown()) << "over the gap it goes with the shadow";
    waitForLanding();
    EXPECT_TRUE(trail().isVisible());
}

TEST_F(RunMotionTest, InTheIntroHerShadowAndRingWantOnlyGroundUnderHer) {
    enterRun();
    ASSERT_TRUE(waitUntil([] { return scene().getState() == RunState::Intro; }));
    // As where the run's ground begins: under her, but not half a shadow's width behind her.
    Track& track = run().track;
    track.loadMapTile();
    track.appendTile(MapTileType::RightEnd, {playerX() - 2, player().getPositionY()}, 0);
    // These two prove the setup: ground at her centre, none at the rear edge of her shadow.
    ASSERT_TRUE(track.getMapYWithX(playerX()));
    ASSERT_FALSE(track.hasGroundAt(playerX() - player().getShadowWidth() / 2));
    MinionManager::sharedMinionManager()->setVisibleCircle(true);
    step();
    EXPECT_TRUE(player().getDecorations().shadow->isVisible());
    EXPECT_TRUE(isRingShown());
}

TEST_F(RunMotionTest, ReversedControlsSwapTheHalves) {
    data().setIsControlReverse(true);
    startOnEmptyRoad();
    // The halves meet at exactly half the width. One unit less is still the left half, which
    // attacks when reversed; the middle itself belongs to the right half, which jumps.
    tap(run::screenWidth() / 2 - 1, 100);
    EXPECT_EQ(run().attacks.getOurAttacks().size(), 1u);
    EXPECT_FALSE(player().body.isInAir);
    tap(run::screenWidth() / 2, 100);
    EXPECT_TRUE(player().body.isInAir);
}

TEST_F(RunMotionTest, TheGroundHasNoHoleAtASeam) {
    startOnEmptyRoad();
    Track& track = run().track;
    // The tiles cross places where floats grow coarser, such as 8192 and 1048576. Past the latter
    // neighbouring floats are 0.125 apart, so a rounded tile edge could open a gap, while the 0.25
    // step of the probe still moves x.
    for (const float start : {-60.5f, 1000.99999f, 8191.7f, 1048570.9f}) {
        track.loadMapTile();
        engine::Point next{start, kGround};
        for (int i = 0; i < 20; ++i)
            next = *track.appendTile(MapTileType::Middle, next, 0);
        for (float x = start; x < track.getEndX(); x += 0.25f)
            ASSERT_EQ(track.getMapYWithX(x), kGround) << x;
        EXPECT_EQ(track.getMapYWithX(track.getEndX() + 2), std::nullopt);
    }
}

TEST_F(RunMotionTest, ALongJumpIsAnnouncedAndCounted) {
    startOnEmptyRoad();
    beginQuest(InGameQuestType::LongJump);
    const float gap = layRoad(1000, 250);
    run().zones.mark(SpecialZone::LongJump, {gap, gap + 800}, 550);
    jump();
    waitForLanding();
    EXPECT_FALSE(hud().isLongJumpWarned());
    runTo(gap - 400);
    EXPECT_TRUE(hud().isLongJumpWarned());
    // From 400 before the gap a jump of about 300 lands short of it, so it must not count although
    // the warning is up.
    jump();
    waitForLanding();
    EXPECT_EQ(figure(BasicStat::LongJumps), 0) << "that was not the long jump yet";

    runTo(gap - 15);
    jump();
    runTo(gap + 50);
    run().zones.mark(SpecialZone::LongJump, {gap + 3000, gap + 3800}, 550); // The next is laid in mid-jump.
    waitForLanding();
    EXPECT_EQ(figure(BasicStat::LongJumps), 1);
    EXPECT_EQ(InGameQuestManager::sharedInGameQuestManager()->getCurrent(), 1);
}

TEST_F(RunMotionTest, AMapWithNothingInItNeitherHangsNorCrashes) {
    support::configure("Map", R"([{"layer": [{"image": "1x1.png", "speed": 0.5, "xRepeat": true}]}])");
    support::configure("coinPattern", "[]");
    enterRun({.isGuest = true});
    waitForPlay();
    run().flight.runItemFlight();
    run().hazard.warnRandomAttack();
    EXPECT_TRUE(waitUntil([] { return scene().getState() == RunState::Stopped; }));
    EXPECT_THAT(takeProblems(), testing::Contains(testing::HasSubstr("No tile set")));
}

} // namespace
