/*
 * Plays a busy run in each of two setups and compares an early stretch with a later one.
 */
#include "support/BusyRun.h"
#include "support/GameTest.h"

namespace {

using support::BusyRun;

class RunBudgetTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(RunBudgetTest, ABusyRunDrawsInFewCallsReadsNoFileAndPilesUpNoNodes) {
    BusyRun run(harness());
    ASSERT_EQ(run.start(BusyRun::setupFor(GetParam())), std::nullopt);
    harness().setFrameRate(30);
    const BusyRun::Census early = run.count(90);
    const BusyRun::Census late = run.count(90);
    ASSERT_TRUE(run.isUnderWay());

    for (const BusyRun::Census& census : {early, late}) {
        // The lower bound catches a run that draws next to nothing.
        EXPECT_THAT(census.mostDrawCalls, testing::AllOf(testing::Gt(10), testing::Le(40)));
        EXPECT_EQ(census.filesRead, 0);
    }
    // A quarter more is tolerated: 400 nodes early on allow 500 later.
    EXPECT_LE(late.mostNodes, early.mostNodes * 5 / 4);
}

INSTANTIATE_TEST_SUITE_P(Maps, RunBudgetTest, testing::Values(0, 1));

} // namespace
