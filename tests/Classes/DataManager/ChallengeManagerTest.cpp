/*
 * Checks how challenges are handed out, measured, finished and rewarded. Most tests of the manager
 * put a small table into the configuration with configure, which also clears the player's data and
 * fills the slots anew; collect then finishes and rewards a slot, which draws the next challenge
 * into it. The rules are also called directly, with a run from distinctRun or with belongings set
 * in UserData. The last test goes through the real table and asks that each entry can be completed
 * by something.
 */
#include "DataManager/ChallengeManager.h"

#include "Base/Config/OVConfig.h"
#include "DataManager/Challenges/ChallengeRules.h"
#include "DataManager/RankingManager.h"
#include "DataManager/StatisticsManager.h"
#include "DataManager/UserData.h"
#include "engine/core/Json.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <set>

namespace {

using enum UnitChallengeDataType;

class ChallengeManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        data().setIsGuestMode(false);
    }

    static UserData& data() { return *UserData::sharedUserData(); }
    static ChallengeManager& manager() { return *ChallengeManager::sharedChallengeManager(); }
    static ChallengeEntity* slot(int index) { return manager().getOnGoingChallenge(index); }

    static void configure(std::string_view table) {
        // The outer array of the table is indexed by class, the inner ones by challenge. The table
        // must be in place and the old progress gone before reload fills the slots.
        ov::config().getDict()->set("challenge", engine::parseJson(table));
        data().reset(false);
        manager().reload();
    }

    /// "class.index" of each slot.
    static std::string slots() {
        std::string text;
        for (int i = 0; i < ChallengeManager::kSlotCount; ++i)
            text += slot(i) ? fmt::format("{}.{} ", int(slot(i)->challengeClass), slot(i)->index) : "- ";
        return text;
    }

    static void collect(int index) {
        ChallengeEntity* challenge = slot(index);
        // The challenge has to be done first, since rewarding an open one has no effect.
        // Afterwards the slot may hold another challenge or none, so the index, not the pointer,
        // is what to keep.
        manager().checkChallengeDone(challenge, challenge->targetValue);
        manager().setChallengeRewarded(challenge);
    }

    /// A run in which every figure is different, so that a rule that reads the wrong one shows.
    static RunChallengeCounters distinctRun() {
        for (int id = 0; id < kBasicStatCount; ++id)
            data().setBasicStat(100 + id, BasicStat{id});
        for (int id = 0; id < kItemUseStatCount; ++id)
            data().setItemUseStat(200 + id, ItemUseStat{id});
        RunChallengeCounters run;
        // Type t gets t + 1 ordinary units and ten times as many bosses: type 2 has 3 and 30,
        // together 33. A rule that mixes up types or leaves out one kind gives a different number.
        for (int type = 0; type <= int(TroddenOnFoot); ++type) {
            for (int count = 0; count <= type; ++count) {
                run.units.add(UnitChallengeDataType{type}, {1, false, 2}, false);
                for (int bosses = 0; bosses < 10; ++bosses)
                    run.units.add(UnitChallengeDataType{type}, {5, true, 2}, true);
            }
        }
        run.mapIndex = 2;
        run.difficulty = DifficultyMode::Hard;
        run.catches = 301;
        run.catchesOnFoot = 302;
        run.catchPoints = 303;
        run.princessCatchesBeforePrince = 304;
        run.princessCatches = {305, 1, 1};
        // Distances are kept in steps of 50 to the metre shown. The extra 49 must be dropped:
        // 15349 / 50 gives 306, not 307.
        run.hyperFlightDistance = 306 * 50 + 49;
        run.longestHitStreak = 307;
        run.longestTreadStreak = 308;
        run.longestStretchWithoutKill = 309 * 50;
        run.scoreAtFirstComboBreak = 310;
        run.overtakes = 311;
        run.mostUnitsHitByOneAttack = 312;
        run.phoenixSaves = 313;
        run.killer = {1, false, 2};
        return run;
    }
};

TEST_F(ChallengeManagerTest, EachSlotPrefersItsClassesAndWaitsForConditions) {
    // Class 0 has a second challenge whose condition is not met in this test, and that of class 3
    // opens at a distance of 500.
    configure(R"([[{"targetValue": 1}, {"targetValue": 1, "condition": {"type": 3, "value": 1}}],
                  [{"targetValue": 1}, {"targetValue": 1}], [{"targetValue": 1}, {"targetValue": 1}],
                  [{"targetValue": 1}, {"targetValue": 1, "condition": {"type": 2, "value": 500}}]])");
    EXPECT_EQ(slots(), "0.0 3.0 2.0 ") << "class 2 goes before class 1 when both are as long";
    collect(0);
    EXPECT_EQ(slots(), "1.0 3.0 2.0 ") << "no friends and no distance yet";
    // This meets the condition of 3.1, which then enters slot 0 even though class 3 already has
    // 3.0 in slot 1.
    StatisticsManager::sharedStatisticsManager()->setGroupValue(500, BasicStat::Distance);
    collect(0);
    EXPECT_EQ(slots(), "3.1 3.0 2.0 ");
    // These collect 2.0 and the two challenges left in classes 1 and 2. Only 0.1 then remains to
    // be drawn.
    for (int i = 0; i < 3; ++i)
        collect(2);
    EXPECT_EQ(slots(), "3.1 3.0 0.1 ") << "the last one is taken although its condition fails";
    // Nothing is left to draw, so slot 0 stays empty. Six of the eight are now rewarded, and 3.0
    // and 0.1 are still open.
    collect(0);

    manager().reload();
    EXPECT_EQ(slots(), "- 3.0 0.1 ") << "a challenge in a slot stays open below its class's highest reward";
    EXPECT_EQ(manager().getNRewardedChallenge(), 6);
}

TEST_F(ChallengeManagerTest, ProgressAddsUpOrKeepsTheBestAndIsDoneOnce) {
    configure(R"([[{"type": 401, "targetValue": 8, "accumulate": true}], [], [], [{"targetValue": 8}]])");
    for (const int value : {5, 3})
        manager().checkChallengeDone(slot(1), value);
    // Without accumulate the best value stays: 3 after 5 changes nothing.
    EXPECT_EQ(slot(1)->value, 5);
    EXPECT_FALSE(manager().setChallengeValue(ChallengeEvent::BragSent));
    // With accumulate the values add up, and 5 + 4 = 9 completes the goal of 8. From then on the
    // event has nothing to feed and returns false.
    for (const int value : {5, 4})
        EXPECT_TRUE(manager().setChallengeValue(ChallengeEvent::HammersReceived, value));
    EXPECT_FALSE(manager().setChallengeValue(ChallengeEvent::HammersReceived, 1));
    manager().checkChallengeDone(slot(0), 8);
    // Reporting a finished challenge again must not count it twice.
    EXPECT_EQ(manager().getNDoneChallenge(), 1);

    manager().reload();
    EXPECT_EQ(slot(0)->state, ChallengeState::Done);
    // The value is held at the goal, not at the 9 received, and it survives the reload.
    EXPECT_EQ(slot(0)->value, 8);
    manager().setChallengeRewarded(slot(1));
    EXPECT_EQ(slot(1)->value, 5) << "an open challenge cannot be collected";
    collect(0);
    EXPECT_EQ(manager().getNDoneChallenge(), 0);
}

TEST_F(ChallengeManagerTest, RewardsRaiseTheBonusAndTheFirstTitleIsWorn) {
    configure(R"([[{"targetValue": 1, "score": 99, "titleIndex": 3}, {"targetValue": 1, "score": 120},
                   {"targetValue": 1, "score": 1}, {"targetValue": 1, "score": 140, "titleIndex": 5}]])");
    const struct {
        int slot, target;
        float rate;
    } steps[] = {{0, 100, 0}, {1, 220, 0.01f}, {2, 360, 0.02f}, {0, 520, 0.03f}};
    // The totals are 99, 219, 220 and 360. At 99 the first target of 100 is just missed; at 219 it
    // is passed, which gives 0.01 and a new target of 220. Reaching a target exactly is enough, as
    // 220 and 360 show. Slot 0 comes up twice because it was refilled with the fourth challenge.
    for (const auto& step : steps) {
        collect(step.slot);
        EXPECT_EQ(manager().getChallengeTargetScore(), step.target);
        EXPECT_FLOAT_EQ(manager().getChallengeBonusRate(), step.rate);
    }
    // The first title won is put on; the later one, 5, does not replace it.
    EXPECT_EQ(data().getChallengeTitleIndex(), 3);
    // Rewarded challenges are listed newest first, and an index past the last of the four gives
    // null.
    EXPECT_EQ(manager().getRewardedEntity(0)->titleIndex, 5);
    EXPECT_EQ(manager().getRewardedEntity(4), nullptr);
}

TEST_F(ChallengeManagerTest, EachRuleReadsItsOwnFigureOfTheRun) {
    const RunChallengeCounters counters = distinctRun();
    data().setHammerNumber(0);
    data().setIsControlReverse(true);
    // Maps each rule type to the figure it should return. The number tells where it was read: 112
    // is basic stat 12, 208 is item use 8, and 66 is the 6 ordinary units and 60 bosses of the
    // last unit type.
    const std::map<ChallengeClass, std::map<int, int>> expected{
        {ChallengeClass::Easy,
         {{0, 112},
          {1, 107},
          {2, 1},
          {3, 1},
          {4, 312},
          {5, 1},
          {7, 1},
          {8, 304},
          {9, 0},
          {10, 305},
          {100, 313},
          {101, 208},
          {102, 205},
          {403, 311},
          {300, 0}}},
        {ChallengeClass::Feat,
         {{0, 1},     {1, 2},     {2, 4},     {3, 3},     {4, 5},     {100, 10},  {101, 20},  {102, 40}, {103, 30},
          {200, 307}, {201, 301}, {202, 308}, {203, 309}, {204, 303}, {205, 302}, {300, 103}, {301, 0},  {302, 104},
          {303, 310}, {304, 104}, {305, 100}, {306, 306}, {307, 1},   {308, 110}, {400, 11},  {401, 22}, {402, 44},
          {403, 33},  {404, 66},  {500, 0},   {501, 104}, {502, 0},   {503, 0},   {504, 103}, {505, 0}}}};
    for (const auto& [challengeClass, values] : expected) {
        ChallengeEntity challenge(challengeClass, 0);
        // The unit matches the ordinary ones and the killer of distinctRun, so that rules tied to
        // a certain unit have something to find.
        challenge.unit = {1, false, 2};
        for (const auto& [type, value] : values) {
            challenge.type = type;
            EXPECT_EQ(challenge_rules::measureRun(challenge, {.counters = counters, .deathReason = DeathReason::Pit}),
                      value)
                << "type " << type;
        }
    }
}

TEST_F(ChallengeManagerTest, OnlyTheRightKindOfRunCounts) {
    configure(R"([[{"type": 6, "targetValue": 999}],
                  [{"type": 307, "targetValue": 9, "accumulate": true, "mapIndex": 2}], [],
                  [{"type": 307, "targetValue": 9, "accumulate": true, "startWithoutRide": true}]])");
    const auto values = [] { return std::array{slot(0)->value, slot(1)->value, slot(2)->value}; };
    RunChallengeCounters counters{.mapIndex = 2};

    // A tutorial run feeds the first challenge with its score and leaves the other two alone.
    manager().checkWithRunnersScene({.counters = counters, .isTutorial = true, .currentTotalScore = 70});
    EXPECT_EQ(values(), (std::array{70, 0, 0}));
    // An ordinary run does the opposite. Its score of 500 would beat the 70 if it counted.
    manager().checkWithRunnersScene({.counters = counters, .currentTotalScore = 500});
    EXPECT_EQ(values(), (std::array{70, 1, 1}));

    counters.mapIndex = 1;
    data().setVehicleType(0, 1);
    data().setVehicleIndex(0);
    // The map is now the wrong one for one challenge, and the vehicle in use rules out the other,
    // which asks for a start without a ride.
    manager().checkWithRunnersScene({counters});
    EXPECT_EQ(values(), (std::array{70, 1, 1}));
}

TEST_F(ChallengeManagerTest, BelongingsCountWithoutTheBreedingEgg) {
    // Pairs of type and rank. Slot 4 has type -1 but a high rank, and slots 5 and 6 are alike so
    // that only the breeding index tells them apart.
    const std::pair<int, int> garage[] = {{6, 0}, {6, 1}, {6, 2}, {6, 3}, {-1, 3}, {13, 3}, {13, 3}, {0, 0}};
    for (int slot = 0; const auto& [type, rank] : garage) {
        data().setVehicleType(slot, type);
        data().setVehicleRank(slot, rank);
        // The index moves on here, in its last use, so type and rank go to the same slot. Inside
        // this loop the name hides the helper function slot.
        data().setMaxVehicleIndex(slot++);
    }
    data().setBreedVehicleIndex(6);
    data().setIsSkinAvailable(0, 2, true);
    data().setIsSkinAvailable(1, 1, true);
    for (int row = 0; row < 4; ++row)
        RankingManager::sharedRankingManager()->addRanking(0, "", "", false);

    ChallengeEntity challenge(ChallengeClass::Easy, 0);
    for (const auto& [type, value] : {std::pair{201, 1}, {202, 4}, {203, 1}, {205, 2}, {300, 2}, {405, 3}, {200, 0}}) {
        challenge.type = type;
        EXPECT_EQ(challenge_rules::measureUserData(challenge), value) << "type " << type;
    }
}

TEST_F(ChallengeManagerTest, EveryShippedChallengeHasTextsAGiftAndARuleThatFeedsIt) {
    RunChallengeCounters counters = distinctRun();
    data().setHammerNumber(0);
    data().setIsControlReverse(true);
    for (const int type : {6, 13}) {
        data().setMaxVehicleIndex(type);
        data().setVehicleType(type, type);
        data().setVehicleRank(type, 3);
    }
    // These types of the easy class are taken as fed by events, so neither a run nor the player's
    // data has to satisfy them.
    const std::set events{200, 204, 206, 400, 401, 402, 404};
    const auto isFed = [&](const ChallengeEntity& challenge) {
        const bool isEasy = challenge.challengeClass == ChallengeClass::Easy;
        if (isEasy && (events.contains(challenge.type) || challenge_rules::measureUserData(challenge) > 0))
            return true;
        // The run is fitted to the challenge: its map and its unit are put in, and each difficulty
        // is tried with and without the tutorial. One combination that gives more than 0 is
        // enough.
        counters.mapIndex = challenge.mapIndex;
        for (const auto type : {Killed, Trodden, KilledOnFoot})
            counters.units.add(type, challenge.unit, false);
        for (const auto mode : {DifficultyMode::Normal, DifficultyMode::Hard, DifficultyMode::Hell}) {
            counters.difficulty = mode;
            for (const bool isTutorial : {false, true})
                if (challenge_rules::measureRun(challenge, {counters, isTutorial, DeathReason::Pit, 1}) > 0)
                    return true;
        }
        return false;
    };

    const ov::OVConfig& config = ov::config();
    int count = 0;
    for (int group = 0; group < kChallengeClassCount; ++group) {
        for (int index = 0; index < config.countForKey("challenge[%d]", group); ++index, ++count) {
            const ChallengeEntity challenge(ChallengeClass{group}, index);
            SCOPED_TRACE(fmt::format("challenge {}.{}", group, index));
            EXPECT_NE(config.stdStringForKey("challenge[%d].[%d].name", group, index), "");
            EXPECT_NE(config.stdStringForKey("challenge[%d].[%d].description", group, index), "");
            EXPECT_LT(challenge.titleIndex, config.countForKey("challengeTitle"));
            EXPECT_LT(challenge.mapIndex, config.countForKey("Map"));
            EXPECT_TRUE(challenge.getGiftType() >= GiftType::Hammer &&
                        challenge.getGiftType() <= GiftType::EmergencyJump);
            // The smallest of the three stands for all: each must be above 0.
            EXPECT_GT(std::min({challenge.getGiftAmount(), challenge.targetValue, challenge.score}), 0);
            // A negative team means that no certain unit is asked for, so its index is not
            // checked.
            EXPECT_TRUE(challenge.unit.team < 0 ||
                        challenge.unit.index < config.countForKey("Team[%d].Minion", challenge.unit.team));
            EXPECT_TRUE(isFed(challenge));
        }
    }
    // Without this an empty or missing table would pass, as the loops would have nothing to check.
    EXPECT_GE(count, 48);
}

} // namespace
