/*
 * Plays through purchases, a run, gifts and a challenge while the server dies around each request.
 * persist() sends the same request three times, losing first the request and then the reply, so
 * that one effect may remain from three tries. The purse of gold, gems and hammers is compared
 * with sums worked out by hand after each group. At the end the revision and the server's state
 * must agree with the game's.
 */
#include "Android/OVStoreKitForAndroid.h"
#include "DataManager/ChallengeManager.h"
#include "support/MortalServer.h"
#include "support/OnlineTest.h"

#include <source_location>

namespace {

using ov::ResultCode;
using Loss = support::MortalServer::Loss;

/// The whole road to a server in a process of its own, which does not outlive any request.
class KilledServerTest : public OnlineTest {
protected:
    // The server member is built before this body runs, so its address is known, and the fixture's
    // SetUp(), which comes later, finds it in the setup.
    KilledServerTest() { m_setup.options.serverUrl = server.getUrl(); }

    void beforeLaunch() override {}

    /// First the request is lost, then its reply, and the third try gets through.
    void persist(const std::function<void()>& request, std::source_location where = std::source_location::current()) {
        // The default argument is evaluated where persist() is called, so a failure is reported
        // with the line of the request and not with this one.
        const testing::ScopedTrace trace(where.file_name(), where.line(), "");
        for (const Loss loss : {Loss::Request, Loss::Reply, Loss::None}) {
            server.lose(loss);
            request();
            // The game sees both kinds of loss as the same failure, though after a lost reply the
            // server has already done the work.
            EXPECT_EQ(result(), loss == Loss::None ? ResultCode::Ok : ResultCode::Failed);
        }
    }

    std::string purchase(const char* product) {
        ov::OVStoreKitForAndroid::sharedStoreKitForAndroid()->purchaseItem(product);
        // The shop answers later, so the payment info is read after everything has settled.
        // Without any, the receipt is empty.
        settle();
        return data().getPaymentInfoString().value_or("");
    }

    /// Gold, gems and hammers.
    using Purse = std::array<int, 3>;
    static Purse purse() { return {data().gold(), data().gemNumber(), data().hammerNumber()}; }

    support::MortalServer server;
};

TEST_F(KilledServerTest, NothingIsLostOrChargedTwice) {
    logIn();
    ASSERT_EQ(purse(), (Purse{250, 20, 6}));
    const std::string receipt = purchase("quenfall.gems.700");
    persist([&] { network().buyGem(data().getPaymentInfoGemIndex(), receipt, owner(), done()); });
    persist([&] { network().buyGold(3, owner(), done()); });
    // Above a full stock the hammers' clock stands, and cannot differ between the game's time and the server's.
    persist([&] { network().buyHammer(0, owner(), done()); });
    persist([&] { network().buyItems({.upgradeAmount = 1, .goddessBlessAmount = 2}, owner(), done(), false); });
    // Gold: 250 + 26000 - 400 - 1000 = 24850. Gems: 20 + 700 - 100 - 5 = 615. Hammers: 6 + 5 = 11.
    // A repeat that counted twice would upset one of them.
    EXPECT_EQ(purse(), (Purse{250 + 26'000 - 400 - 2 * 500, 20 + 700 - 100 - 5, 6 + 5}));

    Purse before = purse();
    persist([&] { network().buyVehicle(0, owner(), done()); });
    persist([&] { network().startStage(owner(), done()); });
    // This check is not repeated: the run must be able to finish although the game never got the
    // reply.
    server.lose(Loss::Reply);
    network().checkStage(owner(), done());
    EXPECT_EQ(result(), ResultCode::Failed);
    const ov::RunReport run{.score = 900, .goldAmount = 77, .gemAmount = 1, .goddessBlessAmount = 1};
    persist([&] { network().finishStage(run, owner(), done()); });
    // The vehicle costs 14000 and the run brings 77 gold and a gem, for one hammer: 10927 gold,
    // 616 gems and 10 hammers.
    EXPECT_EQ(purse(), (Purse{before[0] - 14'000 + 77, before[1] + 1, before[2] - 1}));
    EXPECT_EQ(data().getMaxVehicleIndex(), 0);
    // Two were bought and the run used one.
    EXPECT_EQ(data().getGoddessBlessNumber(), 1);

    before = purse();
    persist([&] { network().sendHammerToFriend(1002, false, owner(), done()); });
    persist([&] { network().receiveAllGifts(owner(), done()); });
    EXPECT_EQ(purse(), (Purse{before[0] + 1000 + 14'000, before[1] + 10, before[2] + 1}))
        << "the welcome gift with its egg at its price, and the rival's hammer in return";

    ChallengeManager& challenges = *ChallengeManager::sharedChallengeManager();
    const engine::Ref challenge = challenges.getOnGoingChallenge(0);
    // Reporting the target value completes the challenge. It is marked as rewarded once, before
    // the request, so the three tries ask for the same reward.
    challenges.checkChallengeDone(challenge, challenge->targetValue);
    challenges.setChallengeRewarded(challenge);
    persist(
        [&] { network().rewardChallenge(-1, challenge->getGiftType(), challenge->getGiftAmount(), owner(), done()); });

    // Ten requests went through persist(), in thirty tries, yet there are eight revisions: a
    // repeat adds none, and not every kind of request makes one.
    EXPECT_EQ(data().getRevision(), 8);
    expectInSyncWithServer();
    // Thirty tries and the lost check make more than 25 requests, so a lower count would mean that
    // the server had survived some of them.
    EXPECT_GT(server.getDeathCount(), 25);
}

} // namespace
