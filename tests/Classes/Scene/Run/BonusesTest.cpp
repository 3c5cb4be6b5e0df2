/*
 * Checks what the loadout, meaning blessings, items and the skin's stats, does to a run. Each test
 * enters a run, puts a skin on the player with wear() before the part of play that depends on it,
 * and then reads the effect from the run's flight, rescues, bonuses and score and from the stock
 * in data().
 */
#include "Classes/Scene/Run/RunTest.h"

#include <set>

namespace {

class RunBonusesTest : public RunTest {
protected:
    /// Once the run is built, and before play begins.
    static void wear(const SkinStats& skin) {
        // The skin has to be on the player first, as applyLoadout() works out the bonuses from it.
        player().skin = skin;
        run().bonuses.applyLoadout();
    }
};

TEST_F(RunBonusesTest, EachBlessingGivesOneOfFiveBoonsAndItsFlightAddsToTheSkins) {
    enterRun({.belongings = {{"i.goddessBlessNumber", "60"}}});
    std::set<std::string> boons;
    int runs = 0;
    // Boons are drawn by chance, so runs go on until all five have been seen. The limit equals the
    // 60 blessings in stock, one being used up in each run.
    for (; runs < 60 && boons.size() < 5; ++runs) {
        wear({.initialGold = 7, .initialFlight = 40});
        waitForPlay();
        const RunBonuses& bonuses = run().bonuses;
        const float from = playerX();
        const float startedAt = scene().getStageLogic()->getStageTime();
        EXPECT_EQ(data().getItemUseStat(ItemUseStat::GoddessBless), 1);
        EXPECT_EQ(figure(BasicStat::Gold), 7);
        ASSERT_TRUE(run().flight.isFlying());
        hud().createNewQuest(DifficultyMode::Normal, 0, 0, true);
        ASSERT_TRUE(waitUntil([] { return !run().flight.isFlying(); }, 11));
        const float seconds = scene().getStageLogic()->getStageTime() - startedAt;
        // Flying covers 20 metres a second, so the skin's 40 metres last 2 seconds. The boon that
        // lengthens the flight brings it to 9.5 seconds, about 190 metres.
        EXPECT_NEAR((playerX() - from) / run::kPointsPerMetre, 20 * seconds, 15);
        // Sums up a run as one line of text, so that equal boons fall together in the set. Times
        // are rounded to half seconds to absorb small differences: 2.13 becomes 2.0.
        boons.insert(fmt::format("gems {:.1f} items {:.1f} coins {:.1f} misses {:.1f} flight {:.1f}",
                                 bonuses.getGemFactor(), bonuses.getItemFactor(), bonuses.getLongCoinFactor(),
                                 bonuses.getComboMissRate(), std::round(seconds * 2) / 2));
        scene().restartRunnersScene();
    }
    EXPECT_EQ(boons, (std::set<std::string>{"gems 1.8 items 1.0 coins 0.8 misses 0.0 flight 2.0",
                                            "gems 1.0 items 1.5 coins 0.8 misses 0.0 flight 2.0",
                                            "gems 1.0 items 1.0 coins 2.1 misses 0.0 flight 2.0",
                                            "gems 1.0 items 1.0 coins 0.8 misses 0.3 flight 2.0",
                                            "gems 1.0 items 1.0 coins 0.8 misses 0.0 flight 9.5"}));
    EXPECT_EQ(data().getGoddessBlessNumber(), 60 - runs);
}

TEST_F(RunBonusesTest, ASkinsEmergencyJumpGrowsBackAndCostsNothing) {
    enterRun({.belongings = {{"i.emergencyJumpNumber", "1"}}});
    wear({.emergencyJumpRegenFrequency = 10});
    waitForPlay();
    emptyTheRoad();
    for (int i = 0; i < 3; ++i) {
        jump();
        wait(0.1f);
    }
    // A frequency of 10 means ten a minute, or one every 6 seconds. This check comes about 5.8
    // seconds after the last jump and the next one about 6.2 seconds after it.
    wait(5.7f);
    EXPECT_FALSE(run().rescues.hasEmergencyJump());
    wait(0.4f);
    EXPECT_TRUE(run().rescues.hasEmergencyJump());
    // The jump came from the skin, so the one in stock is still there and no use is recorded.
    EXPECT_EQ(data().getEmergencyJumpNumber(), 1);
    EXPECT_EQ(data().getItemUseStat(ItemUseStat::EmergencyJump), 0);
}

TEST_F(RunBonusesTest, ABossEndsTheRunUnlessTheSkinTurnsItIntoAFlight) {
    startOnEmptyRoad();
    const auto runIntoBoss = [this] {
        // The reference keeps the boss readable after the run has removed it from its units.
        const engine::Ref<OVCharacter> boss = run().units.addMinion(
            {.isOurSide = false, .isHero = true, .index = 1, .unitType = UnitType::Unique, .x = playerX() + 400});
        EXPECT_TRUE(waitUntil([&] { return boss->isDead() || player().isDead(); }, 3));
    };

    wear({.bossGemFactor = 3, .bossFlight = true});
    runIntoBoss();
    EXPECT_TRUE(run().flight.isFlying());
    EXPECT_GE(std::ranges::count(run().items.getItems(), InGameItemType::Gem, &InGameItem::getType), 3);
    wait(3);
    EXPECT_EQ(figure(BasicStat::BossesRemoved), 1);
    EXPECT_FALSE(scene().hasLiveUniqueEnemy());

    // The flight won from the first boss has to be over, and the road clear, before a plain skin
    // meets the second.
    waitForLanding();
    emptyTheRoad();
    wear({});
    runIntoBoss();
    EXPECT_TRUE(player().isDead());
    EXPECT_EQ(deathReason(), DeathReason::Boss);
    // The killer is recorded with the hero flag and the index 1 given to the boss above.
    EXPECT_EQ(run().score.counters().killer, (ChallengeUnit{0, true, 1}));
}

} // namespace
