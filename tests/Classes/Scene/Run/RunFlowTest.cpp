/*
 * Follows a run through its surroundings: pausing, quitting, restarting, posting the result and
 * arriving at the next scene. The tests act through the dialogs as she would, and a hooked server
 * drops, refuses or counts requests. Quitting leads to the result dialog, which has to be closed
 * before the next scene or the ranking change can appear. The last two tests play long stretches
 * by script, to check that a seed repeats a run and that nothing piles up.
 */
#include "Classes/Scene/Run/RunTest.h"

#include "BattleUI/StageSceneOptionLayer.h"
#include "DataManager/RankingManager.h"
#include "Layer/Common/AlertLayer.h"
#include "Layer/Result/StageSceneGameResultLayer.h"
#include "Layer/Result/StageSceneRankingChangeLayer.h"
#include "Scene/HomeScene.h"
#include "Scene/Start/StartScene.h"
#include "engine/files/Files.h"

namespace {

using Option = StageSceneOptionLayer::Tag;

int countNodes(const engine::Node& node) {
    int count = 1;
    for (const engine::Node* child : node.getChildren())
        count += countNodes(*child);
    return count;
}

class RunFlowTest : public RunTest {
protected:
    void choose(Option option) {
        back();
        press<StageSceneOptionLayer>(option);
    }

    /// Closes the result dialog, and any alert that it opens.
    void closeResult() {
        expect<StageSceneGameResultLayer>();
        wait(5);
        // An alert may or may not have opened over the result, and it has to go before Ok can be
        // pressed.
        if (find<MessageBox>())
            back();
        press<StageSceneGameResultLayer>(StageSceneGameResultLayer::Tag::Ok);
    }

    static void setRanking(std::initializer_list<int> scores, int me) {
        RankingManager& ranking = *RankingManager::sharedRankingManager();
        ranking.reset();
        for (const int score : scores)
            ranking.addRanking(score, "Friend", std::to_string(ranking.nUsers()), true);
        ranking.setIndexOfMe(me);
    }
};

TEST_F(RunFlowTest, TheBackgroundPausesTheRunAndPausesNest) {
    startOnEmptyRoad();
    run().powers.runMagnet(false);
    harness().enterBackground();
    harness().enterForeground();
    expect<StageSceneOptionLayer>();
    const float pausedAt = playerX();
    // A second pause on top of the one from the background. Closing the dialog therefore does not
    // set her moving; the resumes below release what is still held.
    scene().pause(true);
    wait(10);
    back();
    wait(1);
    EXPECT_EQ(playerX(), pausedAt);

    scene().resume(true);
    scene().resume(true);
    wait(1);
    EXPECT_GT(playerX(), pausedAt + 300);
    // More than ten seconds went by during the pause, yet the magnet has not run out.
    EXPECT_EQ(run().powers.getMagnetCount(), 1) << "its time stood still too";
    jump();
    EXPECT_TRUE(player().body.isInAir);
}

TEST_F(RunFlowTest, AGuestWhoQuitsTheIntroEndsOnTheStartSceneWithoutTheServer) {
    enterRun({.isGuest = true});
    jump();
    EXPECT_FALSE(player().body.isInAir);
    choose(Option::Quit);
    closeResult();
    expect<StartScene>();
    EXPECT_EQ(figure(BasicStat::Distance), 0);
    EXPECT_EQ(serverHooks().requestCount("finish_stage"), 0);
}

TEST_F(RunFlowTest, TheResultIsPostedWithTheVehiclesShare) {
    startOnEmptyRoad({.vehicle = 0,
                      .belongings = {{"i.gold", "100"},
                                     {"i.maxComboItemNumber", "2"},
                                     {"i.vehicle0.exp", "99"},
                                     {"f.vehicle0.gold", "0.5"},
                                     {"f.vehicle0.score", "0.1"}}});
    EXPECT_EQ(run().bonuses.getMaxCombo(), 17);
    data().setBasicStat(40, BasicStat::Gold);
    data().setBasicStat(170, BasicStat::UnitScore);
    ASSERT_TRUE(waitUntil([] { return figure(BasicStat::Distance) >= 30; }));
    // This ends the ride but not the run. The 7 gold added next and the metres run from here on
    // earn nothing for the vehicle.
    run().life.makeOurBossDied(false, OVCharacter::Motion::None);
    data().addBasicStat(7, BasicStat::Gold);
    wait(3);
    choose(Option::Quit);
    expect<StageSceneGameResultLayer>();

    // The vehicle's share of the unit score enters as 15, not as the plain tenth, which would be
    // 17.
    EXPECT_EQ(figure(BasicStat::FinalScore), 170 + 15 + figure(BasicStat::Distance) * 10);
    // The 47 is 40 + 7 collected; the 20 is the vehicle's half of the 40 collected while she rode.
    EXPECT_EQ(data().gold(), 100 + 47 + 20);
    EXPECT_EQ(data().getVehicleLevel(0), 2);
    EXPECT_EQ(data().getVehicleExp(0), 2) << "for the ridden 30 m only";
    EXPECT_EQ(data().getMaxComboItemNumber(), 1);
    expectInSyncWithServer();
    closeResult();
    expect<HomeScene>();
}

TEST_F(RunFlowTest, ALostResultIsRetriedTenTimesBeforeSheIsAsked) {
    startOnEmptyRoad();
    const int gold = data().gold();
    data().setBasicStat(40, BasicStat::Gold);
    serverHooks().dropRequests("finish_stage", 13);
    choose(Option::Quit);
    expect<AlertLayer>();
    // One first attempt and ten retries. That leaves two of the 13 drops, so after Yes two more
    // attempts are lost and the next gets through.
    EXPECT_EQ(serverHooks().requestCount("finish_stage"), 11);
    press<AlertLayer>(AlertLayer::Button::Yes);
    expect<StageSceneGameResultLayer>();
    // The gold is credited once, however many times the result was sent.
    EXPECT_EQ(data().gold(), gold + 40);
    expectInSyncWithServer();
}

TEST_F(RunFlowTest, TheRankingChangeShowsOnlyForAFriendWithAScore) {
    struct Case {
        int friendsScore;
        int me;
        bool isShown;
        int meAfter;
    };
    // Her score lands between 10 and 9000. She climbs past the friend with 10 and past the one
    // with 0, but only the first is announced; with 9000 ahead of her, or with no row of her own,
    // nothing changes.
    for (const Case c : {Case{10, 2, true, 1}, {0, 2, false, 1}, {9000, 2, false, 2}, {10, -1, false, -1}}) {
        SCOPED_TRACE(testing::Message() << c.friendsScore << ", own row " << c.me);
        startOnEmptyRoad();
        setRanking({9999, c.friendsScore, 0}, c.me);
        choose(Option::Quit);
        closeResult();
        EXPECT_EQ(find<StageSceneRankingChangeLayer>() != nullptr, c.isShown);
        if (c.isShown)
            press<StageSceneRankingChangeLayer>(StageSceneRankingChangeLayer::Tag::Ok);
        EXPECT_EQ(RankingManager::sharedRankingManager()->getIndexOfMe(), c.meAfter);
        expect<HomeScene>();
    }
}

TEST_F(RunFlowTest, ARestartCostsAHammerAndLeavesNothingBehind) {
    enterRun({.level = 12, .vehicle = 3});
    std::vector<int> nodeCounts;
    for (int round = 0; round < 3; ++round) {
        waitForPlay();
        EXPECT_TRUE(player().isRiding());
        EXPECT_EQ(data().hammerNumber(), 5 - round);
        EXPECT_EQ(scene().getCurrentTotalScore(), 0);
        EXPECT_EQ(run().powers.getMagnetCount(), 0);
        nodeCounts.push_back(countNodes(*scene().getParent()));

        // From here to the restart the run is cluttered on purpose with a magnet, a lost vehicle,
        // 400 frames of play and a completed quest, so that the checks at the top of the next
        // round have something to find.
        run().powers.runMagnet(false);
        run().life.makeOurBossDied(false, OVCharacter::Motion::None);
        for (int frame = 0; frame < 400; ++frame)
            playCharmed();
        completeQuest();
        wait(1);
        choose(Option::Restart);
        closeResult();
        ASSERT_TRUE(waitUntil([] { return scene().getState() == RunState::Intro; }));
        EXPECT_EQ(scene().getScale(), 1);
    }
    // The first round is left out, so nodes that are built once and kept do not pass for growth.
    EXPECT_NEAR(nodeCounts[2], nodeCounts[1], 50);

    // The refusal comes from the server; the hammer count seen above went no lower than 3.
    serverHooks().refuseRequests("start_stage", 2);
    choose(Option::Restart);
    closeResult();
    expectText("out of hammers");
    back();
    expect<StartScene>();
}

TEST_F(RunFlowTest, TheSameSeedAndTouchesGiveTheSameRun) {
    const auto play = [this](std::uint32_t seed) {
        engine::random::seed(seed);
        enterRun({.isGuest = true, .map = 2});
        waitForPlay();
        std::vector<float> trace;
        // A minute at 60 frames a second, with four figures a frame: 14,400 floats. Comparing them
        // all shows a run that strays and then comes back, which the end state alone could hide.
        for (int frame = 0; frame < 60 * 60; ++frame) {
            playCharmed();
            trace.insert(trace.end(), {playerX(), player().getPositionY(), float(scene().getCurrentTotalScore()),
                                       float(figure(BasicStat::Gold))});
        }
        return trace;
    };
    play(1); // Singletons draw numbers when they are first used.
    const std::vector<float> first = play(7);
    EXPECT_TRUE(play(7) == first);
    // A different seed has to differ, or the equality above would also hold for a run that ignored
    // its seed.
    EXPECT_FALSE(play(8) == first);
}

TEST_F(RunFlowTest, ALongRunMeetsEveryZoneWithoutReadingAFile) {
    enterRun({.character = 3, .level = 35, .map = 5, .difficulty = DifficultyMode::Hell});
    waitForPlay();
    // Taken once play has begun, so files read while the run loads do not count.
    const int reads = engine::Files::instance().getReadCount();
    std::set<SpecialZone> zones;
    // Zones are drawn by lot, so an unlucky seed gets more time.
    for (int frame = 0; frame < (zones.size() < 5 ? 600 : 150) * 60; ++frame) {
        playCharmed();
        zones.insert(run().zones.getPreviousKind());
    }
    EXPECT_FALSE(player().isDead());
    EXPECT_EQ(zones.size(), 5u);
    EXPECT_GT(figure(BasicStat::BossesRemoved), 0);
    EXPECT_GT(figure(BasicStat::RandomAttacks), 0);
    EXPECT_EQ(engine::Files::instance().getReadCount(), reads);
    // After minutes of running, these bounds hold only if enemies and tiles left behind are
    // removed.
    EXPECT_LT(run().units.getEnemies().size(), 20u);
    EXPECT_LT(run().track.getTiles().size(), 200u);
}

} // namespace
