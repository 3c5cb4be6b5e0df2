/*
 * Checks what happens between a request and its callback: how the reply is judged, when its values
 * are applied, and how writes queue, repeat and survive losses. One half of the tests holds the
 * Java side and supplies replies through resultOf(), the other half lets the test server answer
 * and then compares both states. The thread through them is the revision: a normal write is
 * applied just when its reply carries the current revision plus one. Tests that need the whole
 * range of requests take it from everyRequest().
 */
#include "Android/OVNetworkForAndroid.h"
#include "Base/Device/OVSpinner.h"
#include "support/OnlineTest.h"

namespace {

using ov::ResultCode;
using Transport = ov::OVNetworkForAndroid;
using enum ResultCode;

class RequestPipelineTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // Round amounts make a charge easy to see: the smallest gold purchase takes 10 gems, the
        // smallest hammer purchase 5.
        logIn({{"i.gold", "0"}, {"i.gemNumber", "100"}});
    }

    /// The result of the request made last, which gets this reply; "$" in it stands for the right revision.
    std::optional<ResultCode> resultOf(std::string reply) {
        // The revision is read at the moment of the reply, so a series of writes can share one
        // text: at revision 7 the mark becomes 8, and after that reply was applied, 9. One mark is
        // replaced per reply.
        if (const std::size_t mark = reply.find('$'); mark != std::string::npos)
            reply.replace(mark, 1, std::to_string(data().getRevision() + 1));
        answerLastRequest(reply);
        // Nothing is waited for here: the callback must have run by the time the reply has been
        // handed over.
        return takeResult();
    }

    /// Every request that ends in a code, as a player might make it.
    std::vector<std::function<void()>> everyRequest() {
        // The lambdas run after this method has returned. That works because net is a reference to
        // the network itself; a plain local variable captured the same way would be gone.
        ov::OVNetwork& net = network();
        return {
            [&] { net.startStage(owner(), done()); },
            [&] { net.checkStage(owner(), done()); },
            [&] { net.finishStage({.score = 5}, owner(), done()); },
            [&] { net.buyGem(0, "receipt", owner(), done()); },
            [&] { net.buyGemForGift(5, "receipt", "7", owner(), done()); },
            [&] { net.buyLife(owner(), done()); },
            [&] { net.buyGold(0, owner(), done()); },
            [&] { net.buyHammer(0, owner(), done()); },
            [&] { net.buyItems({}, owner(), done(), false); },
            [&] { net.buyItem(StoreItem::MaxCombo, owner(), done()); },
            [&] { net.buyUpgrade(0, owner(), done()); },
            [&] { net.buySkin(0, 1, CurrencyType::Gold, owner(), done()); },
            [&] { net.buyCharacter(1, owner(), done()); },
            [&] { net.addGold(1, owner(), done()); },
            [&] { net.buyVehicle(0, owner(), done()); },
            [&] { net.hybridOrBreedVehicle(true, 0, 0, 1, owner(), done()); },
            [&] { net.hybridOrBreedVehicle(false, 0, 0, 1, owner(), done()); },
            [&] { net.hatchBreeded(1, owner(), done()); },
            [&] { net.feedVehicle(0, owner(), done()); },
            [&] { net.deleteVehicle(0, owner(), done()); },
            [&] { net.sendHammerToFriend(1, false, owner(), done()); },
            [&] { net.setIsGiftingAllowed(false, owner(), done()); },
            [&] { net.sendInvitation("7", owner(), done()); },
            [&] { net.receiveGift(1, 2, "3", 4, owner(), done()); },
            [&] { net.receiveAllGifts(owner(), done()); },
            [&] { net.getEventInfo(0, owner(), done()); },
            [&] { net.sendSigning(owner(), done()); },
            [&] { net.getGlobalBestScore(owner(), done(), true); },
            [&] { net.rewardChallenge(0, GiftType::Gold, 1, owner(), done()); },
            [&] { net.saveChallenges(owner(), done()); },
            [&] { net.tryReview(owner(), done()); },
        };
    }
};

TEST_F(RequestPipelineTest, OnlyTheNextRevisionIsApplied) {
    harness().holdJava(true);
    // From here 8 is the one revision that a write may bring.
    data().setRevision(7);
    // The third number is 2^32 + 8 and would pass for 8 if it were cut to 32 bits. A missing code
    // or revision counts as a failure. Code 2 is a refusal, and its values are ignored even though
    // the revision fits.
    const std::pair<const char*, ResultCode> refusals[] = {
        {R"({"code": 1, "revision": 9, "gold": 5})", Failed},
        {R"({"code": 1, "revision": 7, "gold": 5})", Failed},
        {R"({"code": 1, "revision": 4294967304, "gold": 5})", Failed},
        {R"({"code": 1, "gold": 5})", Failed},
        {R"({"revision": 8, "gold": 5})", Failed},
        {R"({"code": 2, "revision": 8, "gold": 5})", Refused},
        {R"({"code": 100})", LoginRequired},
        {R"({"code": -5})", Failed},
    };
    for (const auto& [reply, code] : refusals) {
        network().buyGold(0, owner(), done());
        EXPECT_EQ(resultOf(reply), code) << reply;
        // One sum watches both values: gold starts at 0, so 7 means that neither moved. Applying
        // the first reply, for example, would give 9 + 5 = 14.
        EXPECT_EQ(data().getRevision() + data().gold(), 7) << reply;
    }

    network().buyGold(0, owner(), done());
    EXPECT_EQ(resultOf(R"({"code": 1, "revision": 8, "gold": 5})"), Ok);
    EXPECT_EQ(data().getRevision(), 8);
    EXPECT_EQ(data().gold(), 5);
    EXPECT_EQ(data().gemNumber(), 100) << "a value that the reply lacks stays";
}

TEST_F(RequestPipelineTest, AWriteWhoseReplyCameButWasUnusableIsNotPaidAgain) {
    // The server's own reply, with its cookie, reaches the Java part after the game has been given this one.
    network().buyGold(0, owner(), done());
    // The reply breaks off in the middle of a key, so the game cannot tell whether the purchase
    // was made.
    EXPECT_EQ(resultOf(R"({"code": 1, "revis)"), Failed);
    settle();
    // Taken before the second purchase. That it is no longer 100 proves that the server did carry
    // out the first one.
    const std::string gemsLeft = serverHooks().userData(accountId())["i.gemNumber"];
    ASSERT_NE(gemsLeft, "100");

    network().buyGold(0, owner(), done());
    EXPECT_EQ(result(), Ok);
    // The repeat succeeds, but the gems are where the first purchase left them.
    EXPECT_EQ(std::to_string(data().gemNumber()), gemsLeft);
    expectInSyncWithServer();
}

TEST_F(RequestPipelineTest, SomeRequestsBendTheRule) {
    harness().holdJava(true);
    const int revision = data().getRevision();
    network().saveChallenges(owner(), done());
    // The code is passed on as it came, whereas a purchase turns -5 into Failed.
    EXPECT_EQ(resultOf(R"({"code": -5})"), ResultCode{-5});
    network().tryReview(owner(), done());
    // For this request code 2 counts as done.
    EXPECT_EQ(resultOf(R"({"code": 2})"), Ok);
    network().sendInvitation("7", owner(), done());
    EXPECT_EQ(resultOf(R"({"code": 1, "total_invitation_count": 3})"), Ok);
    network().addGold(5, owner(), done());
    // An invitation and added gold are accepted without a revision, and the gold is still applied.
    EXPECT_EQ(resultOf(R"({"code": 1, "gold": 70})"), Ok);
    EXPECT_EQ(data().gold(), 70);

    network().checkStage(owner(), done());
    // A refused check applies its hammers all the same. They changed 1000 - 900 = 100 seconds ago,
    // and 260 remain, which makes 360 seconds for a hammer.
    EXPECT_EQ(resultOf(R"({"code": 2, "timestamp": 1000, "hammer_number": 4, "hammer_number_updated_at": 900})"),
              Refused);
    EXPECT_EQ(data().hammerNumber(), 4);
    EXPECT_EQ(data().remainingSecondsForAutoIncreasingHammerNumber(), 260);
    EXPECT_EQ(data().getRevision(), revision);

    network().hatchBreeded(0, owner(), done());
    // Hatching keeps to the revision, but the gems in its reply are not taken over: they stay at
    // 100.
    EXPECT_EQ(resultOf(R"({"code": 1, "revision": $, "gem_number": 1, "born_at": "5"})"), Ok);
    EXPECT_EQ(data().gemNumber(), 100);
}

TEST_F(RequestPipelineTest, NoReplyHoweverOddCrashesARequestOrLeavesItUnanswered) {
    harness().holdJava(true);
    // The first seven have no usable code or cannot be parsed; the run of 100000 brackets is there
    // for a parser that recurses. The last two have a good code and revision, so they succeed, and
    // the values of the wrong type or range in the last must not spoil that.
    const std::pair<std::string, ResultCode> replies[] = {
        {"", Failed},
        {"ok", Failed},
        {"[1]", Failed},
        {"1", Failed},
        {R"({"code": {"code": 1}})", Failed},
        {R"({"code": 1, "revision")", Failed},
        {std::string(100000, '['), Failed},
        {R"({"code": 1, "revision": $})", Ok},
        {R"({"code": 1, "revision": $, "gold": [], "gem_number": {}, "vehicle_index": -3, "gift_type": 2,
             "max_vehicle_index": "x", "global_ranks": 5, "hammer_number_updated_at": 1e300})",
         Ok},
    };
    // The same login serves for the whole table. The revision moves on with the accepted replies,
    // which is why these use the mark.
    for (int index = 0; const auto& request : everyRequest()) {
        for (const auto& [reply, code] : replies) {
            request();
            // The reply is cut to 40 characters, or the long one would flood the message.
            EXPECT_EQ(resultOf(reply), code) << "request " << index << ": " << reply.substr(0, 40);
        }
        ++index;
    }
    // An object in place of a number and a text that is no number leave the old values: still 100
    // gems, still no vehicle.
    EXPECT_EQ(data().gemNumber(), 100);
    EXPECT_EQ(data().getMaxVehicleIndex(), -1);
}

TEST_F(RequestPipelineTest, WithoutALoginEveryRequestFailsAtOnce) {
    network().removeCachedData();
    // The index of the next Java call. If it has not moved at the end, nothing was handed over to
    // be sent.
    const int sent = ov::OVNetworkForAndroid::sharedNetworkForAndroid()->getNextIndex();
    for (const auto& request : everyRequest()) {
        request();
        // The failure comes during the call itself, with no waiting in between.
        EXPECT_EQ(takeResult(), Failed);
    }
    // Adds up the answers of three reads that have no result code. The first two report -1, and
    // the sign-in reports day 1, not signed: 10 * 1 + 0. Together that is 8; a callback that did
    // not run would change the sum.
    int number = 0;
    network().getUsers(owner(), [&](int seconds, engine::Array*) { number += seconds; });
    network().getInvitations(owner(), [&](int total, engine::Array*) { number += total; });
    network().getSigning(owner(), [&](int day, bool isSigned) { number += 10 * day + isSigned; });
    EXPECT_EQ(number, -1 - 1 + 10);
    EXPECT_EQ(ov::OVNetworkForAndroid::sharedNetworkForAndroid()->getNextIndex(), sent);
}

TEST_F(RequestPipelineTest, AValueCutShortOnTheWayIsSignedAsTheServerGetsIt) {
    // The form has no escapes, so a run of eight "&" or "=" in a value cannot go as it is.
    const ov::Form cut{{"note", "a&&&&&&&&&&b=========c"}};
    const ov::Form arrives{{"note", "a&&&&&&&b=======c"}};
    network().addChecksumToParams("get_gifts", cut.dictionary());
    network().addChecksumToParams("get_gifts", arrives.dictionary());
    // The bodies include the checksum just added. They are equal only if the value was shortened
    // before it was signed; otherwise the server would work out another checksum than the one it
    // receives.
    EXPECT_EQ(Transport::formBody(cut.dictionary()), Transport::formBody(arrives.dictionary()));

    serverHooks().sendMail(accountId(), int(GiftType::Gold), 5);
    std::vector<ov::Record> mail;
    // The refresh is forced because the mail was sent after the login, and a cached list would not
    // have it.
    network().getGifts(
        owner(), [&](engine::Array* gifts) { mail = ov::Record::rowsOf(gifts); }, true);
    settle();
    ASSERT_THAT(mail, testing::SizeIs(1));
    // The server knows the gift by its id: the time goes along only to be signed.
    network().receiveGift(mail[0].integer("sender_id"), mail[0].integer("receiver_id"), "1&&&&&&&&&2========3",
                          mail[0].integer("gift_id"), owner(), done());
    EXPECT_EQ(result(), Ok);
    EXPECT_EQ(data().gold(), 5);
    expectInSyncWithServer();
}

TEST_F(RequestPipelineTest, OverlappingWritesAllSucceed) {
    // The purchase made inside the callback joins while two others are already asked for. This
    // callback reports no result itself, so three are expected: one for the hammers and two for
    // gold.
    network().saveChallenges(owner(), [this](ResultCode) { network().buyHammer(0, owner(), done()); });
    network().buyGold(0, owner(), done());
    network().buyGold(0, owner(), done());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(result(), Ok);
    expectInSyncWithServer();
}

TEST_F(RequestPipelineTest, ARunWaitsForThePurchaseBeforeIt) {
    harness().holdJava(true);
    network().buyHammer(0, owner(), done());
    network().startStage(owner(), done());
    // The last request sent is still the purchase, as the run is held back until it is answered.
    // Had the run gone out as well, this reply would have reached the run.
    EXPECT_EQ(resultOf(R"({"code": 1, "revision": $, "gem_number": 95})"), Ok);
    EXPECT_EQ(data().gemNumber(), 95);

    const int revision = data().getRevision();
    // Now the run has been sent. A start carries no revision of its own: the 77 neither fails it
    // nor changes the game's number.
    EXPECT_EQ(resultOf(R"({"code": 1, "revision": 77})"), Ok);
    EXPECT_EQ(data().getRevision(), revision);
}

TEST_F(RequestPipelineTest, AReplyForAClosedScreenIsAppliedButNotDelivered) {
    // An object that belongs to no screen plays the owner that has gone away.
    const auto gone = engine::makeRef<engine::Object>();
    network().buyGold(0, gone.get(), done());
    EXPECT_EQ(result(), std::nullopt);
    // The values belong to the account and not to the screen, so they arrive although the callback
    // is dropped.
    EXPECT_GT(data().gold(), 0);

    for (const bool hidesSpinner : {false, true}) {
        ov::OVSpinner::sharedSpinner()->setVisible(true);
        network().buyItems({.goddessBlessAmount = 1}, gone.get(), done(), hidesSpinner);
        EXPECT_EQ(result(), std::nullopt);
        // The spinner must go even when nobody hears the result, or it would cover the next
        // screen. It stays if the request did not ask to hide it.
        EXPECT_EQ(ov::OVSpinner::sharedSpinner()->isVisible(), !hidesSpinner);
    }
    expectInSyncWithServer();
}

TEST_F(RequestPipelineTest, ARepeatAfterALostReplyIsChargedOnceAlsoOverARestart) {
    for (const bool restarts : {false, true}) {
        const int gems = data().gemNumber();
        // The server carries out the purchase and just its reply is lost.
        serverHooks().dropReplies("buy_gold");
        network().buyGold(0, owner(), done());
        EXPECT_EQ(result(), Failed);
        std::string error;
        // The short circuit restarts the server in the second round alone. There the purchase must
        // be recognised by a server that has been started anew.
        ASSERT_TRUE(!restarts || harness().getPhone().restartServer(error)) << error;
        network().buyGold(0, owner(), done());
        EXPECT_EQ(result(), Ok);
        // Two purchases were asked for, but one is charged: 100 to 90 in the first round, 90 to 80
        // in the second.
        EXPECT_EQ(data().gemNumber(), gems - 10);
        expectInSyncWithServer();
    }
}

TEST_F(RequestPipelineTest, ARunSurvivesLostRepliesAndARestart) {
    serverHooks().dropReplies("start_stage");
    // The first start loses its reply. The second is the same run again and does not cost another
    // hammer.
    for (const ResultCode code : {Failed, Ok}) {
        network().startStage(owner(), done());
        EXPECT_EQ(result(), code);
    }
    serverHooks().dropReplies("check_stage");
    network().checkStage(owner(), done());
    EXPECT_EQ(result(), Failed);

    std::string error;
    ASSERT_TRUE(harness().getPhone().restartServer(error)) << error;
    // Two replies are lost in a row, so the third try is the first that the game hears of.
    serverHooks().dropReplies("finish_stage", 2);
    for (const ResultCode code : {Failed, Failed, Ok}) {
        network().finishStage({.score = 900, .goldAmount = 77}, owner(), done());
        EXPECT_EQ(result(), code);
    }
    EXPECT_EQ(data().gold(), 77);
    // One hammer of the 6 was used, in spite of two starts, and the 77 gold came once, in spite of
    // three finishes.
    EXPECT_EQ(data().hammerNumber(), 5);
    expectInSyncWithServer();
}

TEST_F(RequestPipelineTest, ALostBackgroundSaveIsHarmlessButALostPurchaseNeedsANewLogin) {
    serverHooks().dropReplies("save_challenge");
    // A save without a callback: nobody learns that its reply was lost, and the purchase behind it
    // goes through as usual.
    network().saveChallenges();
    network().buyGold(0, owner(), done());
    EXPECT_EQ(result(), Ok);
    expectInSyncWithServer();

    serverHooks().dropReplies("buy_gold");
    network().buyGold(0, owner(), done());
    // Asked for while the purchase before it is still open. That one is lost without a repeat, so
    // this one is not carried out and asks for a new login.
    network().buyHammer(0, owner(), done());
    EXPECT_EQ(result(), Failed);
    EXPECT_EQ(result(), LoginRequired);
    ASSERT_EQ(connect(), "");
    // Both gold purchases were charged, 100 - 2 * 10, including the one whose reply was lost. The
    // hammers were neither paid for nor delivered, so there are still 6.
    EXPECT_EQ(data().gemNumber(), 80);
    EXPECT_EQ(data().hammerNumber(), 6);
}

} // namespace
