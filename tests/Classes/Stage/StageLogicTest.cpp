/*
 * Drives the stage logic without a real run. A fake host notes the index of whatever it is asked
 * to spawn, and answers with a position, gold and boss state that the tests set by hand. Stages
 * come from short JSON texts, and advancing moves the host in strides with one call to the logic
 * after each, so that distance and time stay in step. The tests look at the order of bosses, the
 * end of substages, empty stages, the choice of minions and maps, and conditions.
 */
#include "Stage/StageLogic.h"

#include "DataManager/StatisticsManager.h"
#include "DataManager/UserData.h"
#include "engine/core/Json.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <set>

using testing::ElementsAre;

namespace {

/// A run that only notes what it is asked to spawn.
struct FakeRun : engine::Object, StageHost {
    // Bosses and minions arrive through the same call, and the unit type decides which list notes
    // them.
    void addMinion(const MinionAppearance& unit) override {
        (unit.unitType == UnitType::Unique ? bosses : minions).push_back(unit.index);
    }
    // The distance within the substage is counted from here, so it falls back to 0 while the
    // position itself runs on.
    void resetValueForSubstage() override { substageStart = position; }
    float ourBossPosition() override { return position; }
    float ourBossDistanceInSubstage() override { return position - substageStart; }
    int getGoldEarned() override { return gold; }
    int getNEnemyKilledTotal() override { return 0; }
    int getNEnemyKilledSubStage() override { return 0; }
    bool hasLiveUniqueEnemy() override { return bossAlive; }
    bool isNoMoreUniqueEnemy() override { return !bossAlive; }

    float position = 0;
    float substageStart = 0;
    int gold = 0;
    bool bossAlive = false;
    std::vector<int> minions;
    std::vector<int> bosses;
};

class StageLogicTest : public GameTest {
protected:
    void load(const std::string& stages) {
        // The smallest and largest interval are equal, which leaves no room for chance between
        // them.
        const auto tree = engine::parseJson(R"({"Initial Min Interval": 100, "Initial Max Interval": 100,
            "Min Interval Decrease Rate": 1, "Max Interval Decrease Rate": 1, "Stage": )" +
                                            stages + "}");
        ASSERT_TRUE(tree);
        logic = engine::makeRef<StageLogic>(dynamic_cast<engine::Dictionary*>(tree.get()));
        logic->setStageLogicParent(run);
    }

    void advance(float distance, UnitSpawnDensity density = UnitSpawnDensity::Normal) {
        // Strides are whole, so a remainder counts as a full one. One length of 7500 is 150
        // strides, and at 0.1 each that makes 15 of stage time.
        for (; distance > 0; distance -= kStride) {
            run->position += kStride;
            logic->progressStage(0.1f, density);
        }
    }

    static std::string bossPart(int index, int team = 1) {
        return fmt::format(R"({{"Boss": [{{"Team": {}, "Index": {}, "Is Hero": true}}]}})", team, index);
    }

    static constexpr float kStride = 50;
    static constexpr float kLength = 7500;

    engine::Ref<FakeRun> run = engine::makeRef<FakeRun>();
    // Empty until load has run. Tests that use just a Substage or the static checks do without it.
    engine::Ref<StageLogic> logic;
};

} // namespace

TEST_F(StageLogicTest, RepeatsTheLastSubstagesAndSkipsTheOwnPrincess) {
    // The last three parts repeat, and the own princess, team 0 and index 0, is passed over
    // without using up a length. Five lengths therefore give 1, 2, 3 and then 2, 3 again.
    load(R"([{"numRepetitiveSubstages": 3, "Part": [)" + bossPart(1) + "," + bossPart(2) + "," + bossPart(0, 0) + "," +
         bossPart(3) + "]}]");
    advance(5 * kLength);
    EXPECT_THAT(run->bosses, ElementsAre(1, 2, 3, 2, 3));

    run->bosses.clear();
    logic->resetStageLogic();
    logic->setDifficultyMode(DifficultyMode::Hard);
    // The boss is due at three quarters of the length, 5625. This stops at 5600, and the next
    // stride reaches 5650.
    advance(0.75f * kLength - kStride / 2);
    EXPECT_THAT(run->bosses, ElementsAre());
    advance(kStride);
    EXPECT_THAT(run->bosses, ElementsAre(2)) << "a boss who has had his turn in an earlier run comes again";
}

TEST_F(StageLogicTest, WaitsForTheBossButNotForSpawning) {
    load(R"([{"Part": [{"Minion": [{"Team": 0, "Index": 4}]}]}])");
    run->bossAlive = true;
    // Two lengths pass, but the living boss holds the substage at index 0. After his death a
    // single stride is enough to move on.
    advance(2 * kLength, UnitSpawnDensity::None);
    EXPECT_EQ(logic->getSubstageIndex(), 0);
    run->bossAlive = false;
    advance(kStride, UnitSpawnDensity::None);
    EXPECT_EQ(logic->getSubstageIndex(), 1);
    EXPECT_TRUE(run->minions.empty());
    // 300 strides with the boss alive and one after his death, at 0.1 each, make 30.1.
    EXPECT_NEAR(logic->getStageTime(), 30.1, 0.01);

    advance(kStride + 1000, UnitSpawnDensity::Sparse);
    EXPECT_EQ(run->minions.size(), 4u);
}

TEST_F(StageLogicTest, SurvivesStagesThatOfferNothingToPlay) {
    for (const std::string& stages : {std::string("[]"), std::string("[{}]"),
                                      R"([{"numRepetitiveSubstages": 9, "Part": [)" + bossPart(0, 0) + "]}]"}) {
        load(stages);
        logic->resetMapIndex(-1);
        logic->resetStageLogic();
        logic->setDifficultyMode(DifficultyMode::Hell);
        advance(2 * kLength);
        EXPECT_NEAR(logic->getStageTime(), 30, 0.01);
        EXPECT_EQ(logic->getMapTileSetInfo(MapTileSetType::Plain, 0), nullptr);
    }
    // The host is kept through all three loads, so this list covers them together. The last text
    // has a single part, the one that is passed over elsewhere, and with nothing to take its place
    // it comes once in each of the two lengths.
    EXPECT_THAT(run->bosses, ElementsAre(0, 0));
}

TEST_F(StageLogicTest, LaterMinionsComeLaterInASubstage) {
    Substage substage;
    substage.setIntervals(1, 1);
    // The weights add up to 4, and early progress must draw from the front of the list, late
    // progress from its end. The entry with index -1 has no weight and must not turn up in either
    // set.
    for (const auto& [index, weight] : {std::pair(0, 1.f), {1, 1.f}, {-1, 0.f}, {2, 2.f}})
        substage.addMinion(false, Team::First, false, index, UnitType::Ordinary, weight);
    for (const auto& [progress, expected] : {std::pair(0.f, std::set{0, 1}), {1.f, std::set{2}}}) {
        run->minions.clear();
        // A step of 2 is longer than the interval of 1, so spawning stays due, and 200 tries leave
        // hardly a chance that minion 0 or 1 is missed.
        for (int i = 0; i < 200; ++i, run->position += 2)
            substage.createMinions(*run, progress, 1);
        EXPECT_EQ(std::set(run->minions.begin(), run->minions.end()), expected);
    }
}

TEST_F(StageLogicTest, ChoosesAnOpenStageFromThePlayersTotals) {
    load(
        R"([{"Map Index": [10]}, {"Map Index": [11]}, {"Map Index": [12]}, {"Map Index": [13]}, {"Map Index": [14]}])");
    UserData* user = UserData::sharedUserData();
    user->setIsGuestMode(false);
    user->setLevel(1);
    logic->resetMapIndex(-1);
    EXPECT_EQ(logic->getMapIndex(), 10);

    user->setLevel(9);
    StatisticsManager* statistics = StatisticsManager::sharedStatisticsManager();
    statistics->setGroupValue(10, BasicStat::Runs);
    for (const auto& [moreMetres, map] : {std::pair(7.f, 11), {1.f, 13}}) {
        statistics->setGroupValue(moreMetres, BasicStat::Distance);
        logic->resetMapIndex(-1);
        EXPECT_EQ(logic->getMapIndex(), map);
    }

    user->setMapSelectNumber(1);
    user->setSelectedMapIndex(2);
    logic->resetMapIndex(-1);
    // The player's selection wins over the totals and is returned as it stands, though the loaded
    // stages name just the maps 10 to 14.
    EXPECT_EQ(logic->getMapIndex(), 2);
}

TEST_F(StageLogicTest, ConditionsHoldWithoutATargetAndAreTickedOffOnce) {
    Stage::Conditions conditions{*Stage::stageConditionWithType(SubstageConditionType::GoldEarned, 10.9f),
                                 *Stage::stageConditionWithType(SubstageConditionType::Position, 500)};
    // No condition has a target yet, and such a condition counts as fulfilled. With the host as
    // target, gold and position are both 0 and neither holds.
    EXPECT_TRUE(StageLogic::checkAndCondition(conditions));
    for (StageCondition& condition : conditions)
        condition.setConditionTarget(run, false);
    EXPECT_FALSE(StageLogic::checkOrCondition(conditions));

    int pending = 0;
    run->gold = 10;
    // The 10 gold must tick off the first condition although 10.9 was asked for, so the fraction
    // does not count. The position is still short, hence false.
    EXPECT_FALSE(StageLogic::checkOnceCondition(conditions, &pending));
    run->gold = 0;
    run->position = 500;
    // The gold is gone again, but pending remembers that its condition was met once. The same
    // variable has to be passed to both calls for that.
    EXPECT_TRUE(StageLogic::checkOnceCondition(conditions, &pending));
    EXPECT_FALSE(Stage::stageConditionWithType(SubstageConditionType(3), 1));
}
