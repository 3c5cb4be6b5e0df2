/*
 * Checks two stores of results: the ranking list, with its order and the player's record, and the
 * statistics, whose totals and bests are kept as entries in the shared UserData.
 */
#include "DataManager/RankingManager.h"
#include "DataManager/StatisticsManager.h"
#include "DataManager/UserData.h"

#include <gmock/gmock.h>

namespace {

TEST(RankingManagerTest, ThePlayerMovesUpAndTheRecordOnlyRises) {
    RankingManager ranking;
    for (const char* name : {"A", "B", "C", "D"})
        ranking.addRanking(100, name, name, true);
    ranking.setRecord(600);
    EXPECT_EQ(ranking.getMe(), nullptr);

    ranking.moveUserToIndex(3, 1);
    // Index 4 is past the last row, so this move must leave the order alone; the first one alone
    // turns ABCD into ADBC.
    ranking.moveUserToIndex(0, 4);
    std::string order;
    for (const auto& row : ranking.getRankingArray())
        order += row->name;
    EXPECT_EQ(order, "ADBC");

    ranking.setIndexOfMe(1);
    ranking.setRecord(700);
    // A lower record is ignored, and the player's row, D at index 1, keeps the 700 as its score.
    ranking.setRecord(500);
    EXPECT_EQ(ranking.getRecord(), 700);
    EXPECT_EQ(ranking.getMe()->score, 700);
}

TEST(StatisticsManagerTest, KeepsTotalsAndBestsAndDropsRetiredEntries) {
    UserData& data = *UserData::sharedUserData();
    // A guest's writes are dropped, so the entries below need an account.
    data.setIsGuestMode(false);
    for (const int retired : {1, 12, 4 + 96 + 512 * 9, 6 + 256 + 512 * 3})
        data.setStatisticsValue(5, true, retired);

    // Created after the retired entries are written, because they must be gone from the store by
    // the time the keys are listed.
    StatisticsManager statistics;
    for (const float distance : {1200, 800, 0})
        statistics.setGroupValue(distance, BasicStat::Distance);
    statistics.setGroupValue(2, ItemUseStat::Magnet);
    statistics.setGroupValue(7, StatisticsType::RetiredUnits, 0);
    EXPECT_THAT(data.getStatistics()->keys(), testing::UnorderedElementsAre("f.achieveTotal96", "f.achieveMax96",
                                                                            "f.achieveTotal40", "f.achieveMax40"));

    statistics.reload();
    EXPECT_EQ(statistics.getGroupValue(true, BasicStat::Distance), 2000);
    EXPECT_EQ(statistics.getGroupValue(false, BasicStat::Distance), 1200);
    EXPECT_EQ(statistics.getGroupValue(false, BasicStat::Runs), 1);
    EXPECT_EQ(statistics.getGroupValue(true, StatisticsType::RetiredUnits, 0), -1);
}

} // namespace
