/*
 * Checks what a run pays out: items drawn in by a magnet, flights, story zones after a completed
 * quest, presents from overtaken friends, and the bonuses of skin and vehicle. The run tests place
 * items or complete a quest by hand, let time pass and compare the counters with their earlier
 * values. The overtaking tests fill the shared ranking first, because the race works out its
 * starting row from it. The stats tests need no run and call the calculation directly.
 */
#include "Classes/Scene/Run/RunTest.h"

#include "DataManager/RankingManager.h"

namespace {

using RunRewardsTest = RunTest;

TEST_F(RunRewardsTest, AMagnetBringsMoneyOnly) {
    startOnEmptyRoad();
    const int gold = figure(BasicStat::Gold);
    FieldItems& items = run().items;
    // Without a magnet the gem stays out of reach, which shows that the gain further down is the
    // magnet's doing.
    items.place(InGameItemType::Gem, {playerX() + 100, 250});
    wait(1);
    EXPECT_EQ(figure(BasicStat::Gold), gold);

    items.place(InGameItemType::Magnet, {playerX() + 20, kGround});
    items.place(InGameItemType::Gem, {playerX() + 300, 250});
    // It lies on the same spot as the gem, so only its kind can explain why it is left behind.
    items.place(InGameItemType::PowerUp, {playerX() + 300, 250});
    wait(1.5f);
    EXPECT_EQ(figure(BasicStat::Gold), gold + 10);
    EXPECT_FALSE(run().powers.isPoweredUp());

    InGameItem* coin = items.place(InGameItemType::Coin, {});
    // Placed at the origin, the coin's rect has its centre at the offset from its position.
    // Subtracting that puts the two centres together, so the pull has a distance of zero and no
    // direction.
    coin->setPosition(player().getAttackableRect().center() - coin->getRect().center());
    items.checkItemPosition(0.01f);
    step();
    EXPECT_EQ(figure(BasicStat::Gold), gold + 11) << "one on her very centre";
}

TEST_F(RunRewardsTest, AFlightClearsTheWayAndEndsOnSolidGround) {
    enterRun({.difficulty = DifficultyMode::Hard});
    waitForPlay();
    for (int flight = 0; flight < 25; ++flight) {
        SCOPED_TRACE(flight);
        // A completed quest would lead into a story zone, where wings are ignored, so each round
        // starts with a new one.
        hud().createNewQuest(DifficultyMode::Normal, 0, 0, true);
        const float from = playerX();
        const auto enemy = placeEnemy(300);
        run().powers.takeInGameItem(InGameItemType::HyperFlight);
        wait(1.5f);
        EXPECT_TRUE(run().flight.runHyperFlight(std::nullopt, 3)) << "a second one changes nothing";
        EXPECT_NEAR(player().getPositionY(), 130, 25);
        EXPECT_TRUE(enemy->isDead());
        // In all 3.05 s have passed since the item was taken, just over the flight's 3 s. Had the
        // second call restarted the flight at 1.5 s, she would still be in the air.
        wait(1.55f);
        EXPECT_FALSE(run().flight.isFlying());
        EXPECT_GT(playerX() - from, 3 * run().speed.getTarget());
        waitForLanding();
        ASSERT_FALSE(player().isDead());
        EXPECT_NEAR(player().getPositionX(), run::anchorX(), 0.01f);
    }
}

TEST_F(RunRewardsTest, ACompletedQuestLeadsToAStoryZoneAndANewQuest) {
    enterRun({.difficulty = DifficultyMode::Hard});
    waitForPlay();
    wait(1);
    const Team teams[] = {Team::Prince, Team::Second, Team::Prince, Team::Third, Team::Prince, Team::Second};
    for (const Team team : teams) {
        completeQuest();
        ASSERT_TRUE(waitUntil([] { return run().story.isPrincePhase(); }, 0.2f));
        EXPECT_EQ(run().story.getCurrent().getTeam(), team);
        EXPECT_TRUE(run().flight.isFlying());
        wait(2);

        const int catches = run().score.counters().catches;
        run().powers.takeInGameItem(InGameItemType::HyperFlight);
        EXPECT_FALSE(run().flight.isFlying()) << "wings are ignored here";
        // Completion is cleared when the story is over, so she strikes on every frame until then.
        while (hud().isQuestCompleted()) {
            attack();
            step();
            ASSERT_FALSE(player().isDead());
        }
        EXPECT_GE(run().score.counters().catches, catches + 3);
        EXPECT_TRUE(run().story.getCurrent().isDead());
        runTo(run().zones[SpecialZone::Story].end);
    }
    const RunChallengeCounters& counters = run().score.counters();
    // The nth catch is worth 15 times n: three catches give 15 + 30 + 45 = 90, which is 15 * 3 * 4
    // / 2.
    EXPECT_EQ(counters.catchPoints, 15 * counters.catches * (counters.catches + 1) / 2);
    EXPECT_EQ(counters.princessCatchesBeforePrince, -1);
    EXPECT_EQ(figure(BasicStat::StoryZones), 6);
}

TEST_F(RunRewardsTest, OvertakenFriendsLeavePresents) {
    RankingManager& ranking = *RankingManager::sharedRankingManager();
    for (const int score : {9000, 300, 200, 100, 0})
        ranking.addRanking(score, "Friend", std::to_string(score), true);
    ranking.setIndexOfMe(2);
    startOnEmptyRoad({.isGuest = true});
    // The index starts just past the last row with a score, here the four rows above the 0.
    // Passing 100, her own 200 and then 300 brings it down to 1, with only the 9000 still ahead.
    EXPECT_EQ(run().overtaking.getRankingIndex(), 4);
    EXPECT_FALSE(run().overtaking.isUnranked());

    ASSERT_TRUE(waitUntil([] { return run().score.counters().overtakes == 1; }, 2));
    runTo(playerX() + 560);
    jump();
    wait(1);
    EXPECT_EQ(figure(BasicStat::GoldPresents), 1);
    wait(4);
    EXPECT_EQ(run().score.counters().overtakes, 2) << "her own row is passed in silence";
    EXPECT_EQ(run().overtaking.getRankingIndex(), 1);
}

TEST_F(RunRewardsTest, TheRaceStartsBehindTheLastFriendWithAScore) {
    struct Case {
        std::vector<int> scores;
        int me;
        int rankingIndex;
        bool isUnranked;
    };
    startOnEmptyRoad({.isGuest = true});
    RankingManager& ranking = *RankingManager::sharedRankingManager();
    // The index equals the number of rows with a score. She is unranked when her own row holds 0,
    // but not when she has no row at all, as with -1.
    for (const Case& c : {Case{{0, 0, 0}, 1, 0, true}, Case{{500, 300, 0}, 2, 2, true},
                          Case{{500, 300, 0}, 0, 2, false}, Case{{700, 0}, -1, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.scores.size() << " rows, own row " << c.me);
        ranking.reset();
        for (const int score : c.scores)
            ranking.addRanking(score, "Friend", std::to_string(ranking.nUsers()), true);
        ranking.setIndexOfMe(c.me);
        // The race reads the ranking when it starts, so it is set back and started again for each
        // case within one run.
        run().overtaking.reset();
        run().overtaking.start();
        EXPECT_EQ(run().overtaking.getRankingIndex(), c.rankingIndex);
        EXPECT_EQ(run().overtaking.isUnranked(), c.isUnranked);
    }
}

TEST(RunStatsTest, SkinAndVehicleEarnBonusesTogether) {
    VehicleStats vehicle{.speed = 1.2f, .magnetBonus = 10};
    SkinStats skin{.goldBonus = 0.2f, .power = 1.4f, .collisionProtectCount = 2};
    skin.sets = {{{3, true}, {4, false}}};

    struct Case {
        float vehicleBuff;
        int vehicleType;
        float magnetBonus;
        bool isRaised;
    };
    // Half of the vehicle's bonus of 10 comes from a matching set, and a buff of 1.2 adds a fifth:
    // 5 + 2 = 7 for the last case. Type 4 without a buff raises the skin's own bonuses instead.
    for (const Case c :
         {Case{1, 9, 0, false}, {1, 3, 5, false}, {1, 4, 0, true}, {1.2f, 9, 2, false}, {1.2f, 4, 7, false}}) {
        SCOPED_TRACE(testing::Message() << c.vehicleBuff << " on type " << c.vehicleType);
        skin.vehicleBuff = c.vehicleBuff;
        const RunStats stats = RunStats::riding(skin, vehicle, c.vehicleType, "magnetBonus");
        EXPECT_NEAR(stats.magnetBonus, c.magnetBonus, 0.001f);
        EXPECT_FLOAT_EQ(stats.goldBonus, c.isRaised ? 0.3f : 0.2f);
        EXPECT_FLOAT_EQ(stats.power, c.isRaised ? 1.6f : 1.4f);
        EXPECT_EQ(stats.collisionProtectCount, c.isRaised ? 3 : 2);
    }
    // The buff is still 1.2 from the last case. The vehicle's extra 0.2 gains half of itself and a
    // fifth of itself: 1 + 0.2 + 0.1 + 0.04 = 1.34.
    EXPECT_FLOAT_EQ(RunStats::riding(skin, vehicle, 3, "speed").vehicleSpeed, 1.34f);
}

TEST(RunStatsTest, AttackPowerGoesByTeamAndLevel) {
    const RunStats stats;
    EXPECT_EQ(stats.attackPowerOnFoot(Team::First, 30), 4515);
    EXPECT_EQ(stats.attackPowerOnFoot(Team::Second, 31), 11000);
    EXPECT_EQ(stats.attackPowerOnFoot(Team::Fourth, 99), 20500);
    // This team has no power on foot, told by an empty result rather than by 0.
    EXPECT_EQ(stats.attackPowerOnFoot(Team::Prince, 1), std::nullopt);
    EXPECT_EQ(stats.attackPowerRiding({.level = 15, .power = 1.5f}), 8480 * 1.5f);
}

} // namespace
