/*
 * Draws quests at random many times and checks which types come up and what target each one
 * carries, against small tables and a whole-number formula. The offered helper of the fixture
 * turns many draws into one map from type to target, which the first three tests compare; the
 * fourth follows a single quest through its progress calls. The last two fill the shared
 * RankingManager with rows and ask how many rivals can be overtaken, so the rows and the index of
 * the player's own row must be set before the question is put.
 */
#include "DataManager/InGameQuestManager.h"

#include "DataManager/RankingManager.h"
#include "support/GameTest.h"

#include <map>
#include <numeric>

using enum InGameQuestType;

namespace {

class InGameQuestManagerTest : public GameTest {
protected:
    /// Every quest that can be drawn, with its target.
    std::map<InGameQuestType, int> offered(int questNumber, DifficultyMode mode, int combo = 0) {
        std::map<InGameQuestType, int> targets;
        // The draw is random, so a type counts as not offered once 400 draws have missed it. A
        // type drawn again overwrites its earlier target, so the map holds the last one seen.
        for (int draw = 0; draw < 400; ++draw) {
            quests.createRandomQuest(questNumber, 0, mode, -1, combo, false);
            EXPECT_FALSE(quests.questDescString().empty());
            targets[quests.getType()] = quests.getTarget();
        }
        return targets;
    }

    InGameQuestManager quests;
};

} // namespace

TEST_F(InGameQuestManagerTest, TargetsGrowUpToTheirCaps) {
    const std::map<InGameQuestType, int> openers{{Distance, 180}, {Coins, 200}, {Gems, 4}, {Enemy, 15}, {Jump, 20}};
    // Compares whole maps, so an extra or a missing type fails just as a wrong target does.
    EXPECT_EQ(offered(0, DifficultyMode::Hell), openers);

    const std::tuple<int, DifficultyMode, InGameQuestType, int> cases[] = {
        {3, DifficultyMode::Normal, Coins, 480},    {20, DifficultyMode::Normal, Gems, 25},
        {5, DifficultyMode::Normal, Distance, 420}, {6, DifficultyMode::Normal, UniqueEnemy, 2},
        {9, DifficultyMode::Hard, TreadInARow, 2},  {3, DifficultyMode::Hell, TreadInARow, 3}};
    // A type that was not drawn reads as 0 through operator[], which matches no target in the
    // table.
    for (const auto& [number, mode, type, target] : cases)
        EXPECT_EQ(offered(number, mode)[type], target) << "quest " << number;
}

TEST_F(InGameQuestManagerTest, TargetsAreTheWholePartOfTheirFormulaForEveryQuestNumber) {
    struct Rule {
        InGameQuestType type;
        int base;
        int growthPercent;
        int cap; ///< 0 for none.
    };
    const Rule rules[] = {{Distance, 300, 10, 0},  {Coins, 300, 30, 0},      {Gems, 8, 35, 25},
                          {HyperFlight, 1, 30, 3}, {Magnet, 1, 30, 3},       {PowerUp, 1, 30, 3},
                          {Combo, 15, 0, 0},       {Enemy, 20, 0, 0},        {UniqueEnemy, 1, 20, 0},
                          {Jump, 28, 20, 64},      {DoubleJump, 12, 20, 24}, {LongJump, 1, 30, 2},
                          {Tread, 5, 0, 0},        {TreadInARow, 2, 0, 3},   {Critical, 10, 20, 20},
                          {Phoenix, 2, 50, 6},     {HomeRun, 400, 10, 999}};
    // In whole numbers, so that the expectation has no rounding of its own.
    const auto expected = [](int base, int growthPercent, int cap, int number) {
        // Multiplies before it divides, so a fraction is dropped only once: LongJump at quest 4 is
        // 1 * 190 / 100 = 1, at quest 5 it is 220 / 100 = 2. The cap comes last: HomeRun at quest
        // 16 is 400 * 250 / 100 = 1000, cut to 999.
        const int target = base * (100 + growthPercent * (number - 1)) / 100;
        return cap > 0 ? std::min(target, cap) : target;
    };
    std::vector<int> numbers(40);
    std::iota(numbers.begin(), numbers.end(), 1);
    numbers.insert(numbers.end(), {100, 1'000});
    for (const int number : numbers) {
        SCOPED_TRACE(number);
        const std::map<InGameQuestType, int> targets = offered(number, DifficultyMode::Hard);
        for (const Rule& rule : rules)
            EXPECT_EQ(targets.at(rule.type), expected(rule.base, rule.growthPercent, rule.cap, number))
                << static_cast<int>(rule.type);
        // Hell has its own rule for this type: 2 * 125 / 100 = 2 at quest 2, and 3 from quest 3
        // on.
        EXPECT_EQ(offered(number, DifficultyMode::Hell).at(TreadInARow), expected(2, 25, 3, number));
    }
}

TEST_F(InGameQuestManagerTest, OffersOnlyWhatSuitsTheMoment) {
    // Walks the types by rising number, so the expected lists below must stand in the order of the
    // enum.
    const auto leftOut = [](const std::map<InGameQuestType, int>& targets) {
        std::vector<InGameQuestType> types;
        for (int type = 0; type < kInGameQuestTypeCount; ++type)
            if (!targets.contains(InGameQuestType(type)))
                types.push_back(InGameQuestType(type));
        return types;
    };
    EXPECT_EQ(leftOut(offered(2, DifficultyMode::Normal)), std::vector({Tread, TreadInARow, RankingUp}));
    EXPECT_EQ(leftOut(offered(4, DifficultyMode::Normal, 10)), std::vector({Combo, TreadInARow, RankingUp}));
    EXPECT_EQ(leftOut(offered(1, DifficultyMode::Hell)),
              std::vector({Distance, HyperFlight, Magnet, PowerUp, RankingUp}));
}

TEST_F(InGameQuestManagerTest, CountsOnlyItsOwnEventsAndStopsWhenCompleted) {
    quests.createRandomQuest(0, 0, DifficultyMode::Normal, -1, 0, true);
    EXPECT_FALSE(quests.addQuestValue(Coins, 5));
    // Makes 700 the zero point, so that 704 reads as a progress of 4. The 99 added later stops at
    // the target of 15, and a completed quest refuses the reset.
    quests.setStartingValue(Enemy, 700);
    quests.setQuestValue(Enemy, 704);
    EXPECT_EQ(quests.questStatusString(), "4/15");
    EXPECT_TRUE(quests.addQuestValue(Enemy, 99));
    EXPECT_FALSE(quests.resetQuestValue(Enemy));
    EXPECT_EQ(quests.questStatusString(), "15/15");
}

TEST_F(InGameQuestManagerTest, AsksToOvertakeOnlyFriendsWithinReach) {
    RankingManager* ranking = RankingManager::sharedRankingManager();
    for (const int score : {50'000, 12'000, 4'000, 2'500, 2'000, 1'500})
        ranking->addRanking(score, "name", std::to_string(score), true);
    ranking->setIndexOfMe(3);
    // Counts upwards from the given place, passing over the player's own row at 2500. Here 2000 is
    // below the near bound of 3000 and counts, then 4000 counts and ends the walk. Place 99 lies
    // past the list, so 1500 counts too and the answer is 3.
    EXPECT_EQ(InGameQuestManager::getNumPossibleRankingUp(1, 0, 6), 2);
    EXPECT_EQ(InGameQuestManager::getNumPossibleRankingUp(1, 20'000, 2), 0);
    EXPECT_EQ(InGameQuestManager::getNumPossibleRankingUp(1, 0, 99), 3);
}

TEST_F(InGameQuestManagerTest, ARivalExactlyOnTheBoundOfReachCounts) {
    RankingManager* ranking = RankingManager::sharedRankingManager();
    // Friends above the player, nearest last; the player's own row comes after them.
    const auto reachable = [ranking](int questNumber, float score, std::initializer_list<int> rivals) {
        // The manager is shared, so rows of the previous question would otherwise be counted
        // again.
        ranking->reset();
        for (const int rival : rivals)
            ranking->addRanking(rival, "name", std::to_string(rival), true);
        ranking->addRanking(0, "me", "me", true);
        ranking->setIndexOfMe(ranking->nUsers() - 1);
        return InGameQuestManager::getNumPossibleRankingUp(questNumber, score, ranking->nUsers());
    };
    std::vector<int> numbers(40);
    std::iota(numbers.begin(), numbers.end(), 1);
    // At quest 10000 the far bound passes 52 million, where neighbouring floats lie 4 apart. A
    // bound worked out in float could not tell far from far + 1.
    numbers.insert(numbers.end(), {100, 1'000, 10'000});
    for (const int number : numbers) {
        SCOPED_TRACE(number);
        // A score a hair below a whole number still has only its whole part counted.
        for (const float score : {0.f, 12'345.f, 0.9995f, 2'500.5f, 99'999.99f}) {
            SCOPED_TRACE(score);
            // 3000 and 13000 points, growing by a fifth and by two fifths of that with each quest.
            const int near = static_cast<int>(score) + 3000 + 600 * (number - 1);
            const int far = static_cast<int>(score) + 13000 + 5200 * (number - 1);
            EXPECT_EQ(reachable(number, score, {far}), 1);
            EXPECT_EQ(reachable(number, score, {far + 1}), 0);
            EXPECT_EQ(reachable(number, score, {near + 1, near}), 1) << "one that is near enough ends the walk";
            EXPECT_EQ(reachable(number, score, {near + 1, near - 1}), 2);
        }
    }
}
