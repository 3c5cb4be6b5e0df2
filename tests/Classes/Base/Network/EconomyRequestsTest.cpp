/*
 * Plays through the economy against the server: each request changes the server's data, and the
 * device must hold the same afterwards. Most steps make a request with done() or newVehicle() and
 * then call expectApplied(), which waits for the answer and compares both sides. logIn() seeds the
 * account with the stored keys a test needs, and serverHooks() looks at or disturbs the server.
 * Later steps rely on what earlier ones bought, so the order within a test matters.
 */
#include "Android/OVStoreKitForAndroid.h"
#include "DataManager/ChallengeManager.h"
#include "DataManager/StatisticsManager.h"
#include "support/OnlineTest.h"

#include <source_location>

namespace {

using ov::ResultCode;
using enum ResultCode;

/// Runs, purchases, vehicles and challenges against the real server.
class EconomyRequestsTest : public OnlineTest {
protected:
    void logInRich() { logIn({{"i.gold", "900000"}, {"i.gemNumber", "9000"}}); }

    /// The request made last must succeed, change something, and leave the device agreeing with the server.
    void expectApplied(std::source_location where = std::source_location::current()) {
        // The default argument is evaluated at the call, so a failure names the line of the test
        // and not this helper.
        const testing::ScopedTrace trace(where.file_name(), where.line(), "");
        // Must be read before result() waits for the answer, or the change would already be
        // included and the comparison below would fail.
        const int revision = data().getRevision();
        EXPECT_EQ(result(), Ok);
        EXPECT_GT(data().getRevision(), revision);
        expectInSyncWithServer();
    }

    // Passes the code on to done(), so result() works as for other requests, and also keeps the
    // slot of the new vehicle. A refusal sets slot to -1.
    auto newVehicle() {
        return [this](ResultCode code, int index) {
            done()(code);
            slot = index;
        };
    }

    int buyEgg(int egg) {
        network().buyVehicle(egg, owner(), newVehicle());
        expectApplied();
        return slot;
    }

    // Returns the receipt, "failed", or an empty text if neither callback ran. The callbacks write
    // to a local variable, so the answer has to arrive within settle().
    std::string purchase(const char* product) {
        std::string receipt;
        auto& store = *ov::OVStoreKitForAndroid::sharedStoreKitForAndroid();
        store.setCallbackPurchaseSucceeded(owner(), [&](const std::string& text) { receipt = text; });
        store.setCallbackPurchaseFailed(owner(), [&](const std::string&) { receipt = "failed"; });
        store.purchaseItem(product);
        settle();
        return receipt;
    }

    static ChallengeManager& challenges() { return *ChallengeManager::sharedChallengeManager(); }

    // Neither a slot nor the -1 of a refusal, so it shows that no answer has come yet.
    int slot = -2;
};

TEST_F(EconomyRequestsTest, EveryPurchaseOfTheShop) {
    logInRich();
    network().buyGold(1, owner(), done());
    expectApplied();
    network().buyHammer(1, owner(), done());
    expectApplied();
    network().buyLife(owner(), done());
    expectApplied();
    // The first 2 raises the level to 3, and the numbers 1 to 6 are the amounts of the items in
    // the order in which they are read below.
    network().buyItems({0, 2, 1, 2, 3, 4, 5, 6}, owner(), done(), false);
    expectApplied();
    EXPECT_EQ((std::array{data().level(), data().getGoddessBlessNumber(), data().getMaxComboItemNumber(),
                          data().getPhoenixProtectNumber(), data().getEmergencyEjectionNumber(),
                          data().getEmergencyJumpNumber(), data().getMapSelectNumber()}),
              (std::array{3, 1, 2, 3, 4, 5, 6}));
    for (int item = 0; item <= int(StoreItem::EmergencyEjection); ++item) {
        network().buyItem(StoreItem{item}, owner(), done());
        expectApplied();
    }
    // Bought ahead of the skins, which belong to this character.
    network().buyCharacter(1, owner(), done());
    expectApplied();
    network().buyUpgrade(1, owner(), done());
    expectApplied();
    network().buySkin(1, 1, CurrencyType::Gold, owner(), done());
    expectApplied();
    network().buySkin(1, 2, CurrencyType::Gem, owner(), done());
    expectApplied();
    EXPECT_TRUE(data().getIsSkinAvailable(1, 2));

    // The skin is already owned. Neither this refusal nor the failed request for free gold may
    // move the two sides apart.
    network().buySkin(1, 2, CurrencyType::Gem, owner(), done());
    EXPECT_EQ(result(), RefusedOther);
    network().addGold(1000, owner(), done());
    EXPECT_EQ(result(), Failed);
    expectInSyncWithServer();
}

TEST_F(EconomyRequestsTest, AReceiptIsCreditedOnceAndWaitsOnTheDeviceUntilThen) {
    logIn({{"i.gemNumber", "0"}});
    EXPECT_EQ(purchase("no.such.product"), "failed");
    EXPECT_EQ(data().getPaymentInfoGemIndex(), -1);

    const std::string receipt = purchase("quenfall.gems.55");
    ASSERT_EQ(data().getPaymentInfoString(), receipt);
    ASSERT_EQ(data().getPaymentInfoGemIndex(), 1);
    // Claims index 4 for a receipt of index 1 and appends a field that names the right one. The
    // appended text must stay part of the receipt and must not be read as a field.
    network().buyGem(4, receipt + "&&&&&&&&gem_index========1", owner(), done());
    EXPECT_NE(result(), Ok);

    // The reply gets lost on the way back, so the device cannot know whether the receipt was
    // credited. Sending it again must succeed and still leave 55 gems, not 110.
    serverHooks().dropReplies("buy_gem");
    network().buyGem(1, receipt, owner(), done());
    EXPECT_EQ(result(), Failed);
    ASSERT_EQ(connect(), "");
    network().buyGem(1, receipt, owner(), done());
    expectApplied();
    EXPECT_EQ(data().gemNumber(), 55);

    std::string friendId;
    network().getUsers(owner(),
                       [&](int, engine::Array* rows) { friendId = ov::Record::rowsOf(rows).at(0).text("account_id"); });
    const std::string giftReceipt = purchase("quenfall.gift.20");
    network().buyGemForGift(data().getPaymentInfoGemIndex(), giftReceipt, friendId, owner(), done());
    expectApplied();
    // The gems of a gift go to the friend, so the own number stays at 55.
    EXPECT_EQ(data().gemNumber(), 55);
}

TEST_F(EconomyRequestsTest, ARunCostsAHammerPaysOutAndMovesTheOwnRow) {
    serverHooks().setRivals({{"Ahead", 5000}, {"Near", 1000}});
    // Hammers, map choices and protections are seeded to cover two runs, which leave 0, 0 and 1 of
    // them.
    logIn({{"i.gold", "90000"}, {"i.mapSel", "2"}, {"i.phoenixProtectNumber", "3"}, {"i.hammerNumber", "2"}});
    data().setVehicleIndex(buyEgg(0));
    const auto ownRow = [] { return ov::Record(network().getUserByAccountId(accountId())); };

    // The second score is lower on purpose: the row must keep 1200 as the best and its place
    // between 5000 and 1000.
    for (const int score : {1200, 900}) {
        network().startStage(owner(), done());
        EXPECT_EQ(result(), Ok);
        network().checkStage(owner(), done());
        expectApplied();
        StatisticsManager::sharedStatisticsManager()->setGroupValue(score, BasicStat::FinalScore);
        const ov::RunReport run{
            .score = score, .vehicleExpAmount = 70, .goldAmount = 40, .gemAmount = 1, .phoenixProtectAmount = 1};
        network().finishStage(run, owner(), done());
        EXPECT_EQ(result(), Ok);

        engine::Ref<engine::Array> ranking;
        // The ranking is used straight after this call, so the answer has to come before it
        // returns.
        network().getUsers(owner(), [&](int, engine::Array* rows) { ranking = rows; });
        EXPECT_EQ(ranking->indexOf(ownRow().dictionary()), 1);
        // Taken before the comparison with the server, so the loop below checks what the device
        // worked out itself against the row as it stands afterwards.
        const ov::Record patched = ownRow();
        EXPECT_EQ(patched.integer("score"), 1200);
        expectInSyncWithServer();
        for (const char* key : {"score", "character_index", "character_level", "skin_index", "vehicle_type"})
            EXPECT_EQ(patched.child("best").text(key), ownRow().child("best").text(key)) << key;
    }
    // Two runs bring 140 experience, and level 1 needs 100.
    EXPECT_EQ(data().getVehicleLevel(slot), 2);
    EXPECT_EQ(data().getPhoenixProtectNumber(), 1);
    EXPECT_EQ(data().getMapSelectNumber(), 0);
    // Both scores count towards this total, 1200 + 900, and the server keeps it as text with six
    // decimals.
    EXPECT_EQ(serverHooks().userData(accountId())["f.achieveTotal128"], "2100.000000");

    network().setSkardeScore(1200);
    // Both hammers are spent, so a third run is refused.
    network().startStage(owner(), done());
    EXPECT_EQ(result(), Refused);
    EXPECT_EQ(serverHooks().requestCount("platform/score"), 1);
    expectInSyncWithServer();
}

TEST_F(EconomyRequestsTest, VehiclesAreBoughtFedBredMixedAndGivenUp) {
    logInRich();
    // Breeding wants two types and a hybrid two of a rank.
    const auto findPair = [this](auto matches) {
        // Buys another egg whenever no pair fits, so the account needs plenty of gold. Empty slots
        // have a negative type and are passed over, and b < a keeps a vehicle from being paired
        // with itself.
        for (;; buyEgg(0))
            for (int a = 0; a <= data().getMaxVehicleIndex(); ++a)
                for (int b = 0; b < a; ++b)
                    if (data().getVehicleType(a) >= 0 && data().getVehicleType(b) >= 0 && matches(a, b))
                        return std::pair{a, b};
    };
    const int first = buyEgg(1);
    ASSERT_GE(first, 0);
    EXPECT_GT(data().getVehicleCreatedAt(first), 0);
    network().feedVehicle(first, owner(), done());
    expectApplied();

    const auto [mother, father] =
        findPair([](int a, int b) { return data().getVehicleType(a) != data().getVehicleType(b); });
    // Hatches once by waiting, at a price of 0, and once at full price without waiting.
    for (const bool waits : {true, false}) {
        network().hybridOrBreedVehicle(false, 0, mother, father, owner(), newVehicle());
        expectApplied();
        EXPECT_EQ(data().breedingVehicleIndex(), slot);
        // A vehicle that is still breeding has no creation time; a hybrid gets one at once, as
        // checked further down.
        EXPECT_EQ(data().getVehicleCreatedAt(slot), 0);
        if (waits)
            advanceClock(data().breedingRemainingSec());
        // The price is 10 for each hour of the whole breeding time. Multiplying first keeps parts
        // of an hour: 5400 seconds cost 15.
        network().hatchBreeded(waits ? 0 : 10 * data().breedingTotalSec() / 3600, owner(), done());
        expectApplied();
        EXPECT_EQ(data().breedingVehicleIndex(), -1);
    }

    // Searched for again, because a pair of two types need not share a rank.
    const auto [left, right] =
        findPair([](int a, int b) { return data().getVehicleRank(a) == data().getVehicleRank(b); });
    network().hybridOrBreedVehicle(true, 1, left, right, owner(), newVehicle());
    expectApplied();
    EXPECT_GT(data().getVehicleCreatedAt(slot), 0);

    const int eggPoints = data().getEggPoint();
    network().deleteVehicle(slot, owner(), done());
    expectApplied();
    EXPECT_GT(data().getEggPoint(), eggPoints);
}

TEST_F(EconomyRequestsTest, OnlyAnEggThatWasBoughtCountsForItsChallenge) {
    int index = 0;
    // Finds the challenge by its type, so the test does not depend on its place in the list; the
    // limit of 100 ends the search if there is none.
    while (ChallengeEntity(ChallengeClass::Easy, index).type != int(ChallengeEvent::VehicleBought))
        ASSERT_LT(++index, 100);
    logIn({{"i.gemNumber", "150"}, {"i.chal0.on.class", "0"}, {"i.chal0.on.index", std::to_string(index)}});

    network().buyVehicle(0, owner(), newVehicle());
    // The seeded 150 gems do not pay for egg 0, but they do for egg 1 below. The refused attempt
    // must not count towards the challenge.
    EXPECT_EQ(result(), Refused);
    EXPECT_EQ(slot, -1);
    EXPECT_EQ(data().getChallengeValue(0), 0);
    EXPECT_EQ(challenges().getNDoneChallenge(), 0);

    buyEgg(1);
    EXPECT_EQ(challenges().getNDoneChallenge(), 1);
    EXPECT_EQ(serverHooks().userData(accountId())["i.chal0.on.value"], "1");
}

TEST_F(EconomyRequestsTest, EveryShippedChallengePaysItsGiftOnce) {
    logInRich();
    engine::Ref<ChallengeEntity> challenge;
    // Goes round the three slots and alternates between skipping and finishing. As 2 and 3 have no
    // common factor, each slot meets both ways.
    for (int turn = 0; turn < 1000; ++turn) {
        if (!challenges().getOnGoingChallenge(turn % 3))
            continue;
        // The counted reference keeps the challenge usable after its reward, including for the
        // repeated claim after the loop.
        challenge = challenges().getOnGoingChallenge(turn % 3);
        // Reports the full target value at once, so the challenge is done without being played.
        challenges().checkChallengeDone(challenge, challenge->targetValue);
        challenges().setChallengeRewarded(challenge);
        const int skipType = turn % 2 ? challenge->skipType : ov::OVNetwork::kNotSkipped;
        network().rewardChallenge(skipType, challenge->getGiftType(), challenge->getGiftAmount(), owner(), done());
        expectApplied();
    }
    const int score = challenges().getChallengeScore();
    // The last challenge has already been paid, so claiming its gift again is refused.
    network().rewardChallenge(-1, challenge->getGiftType(), challenge->getGiftAmount(), owner(), done());
    EXPECT_EQ(result(), RefusedOther);

    // Clears the device, so the score compared below has to come back from the server.
    data().reset(false);
    ASSERT_EQ(connect(), "");
    EXPECT_EQ(challenges().getChallengeScore(), score);
}

} // namespace
