/*
 * Follows a launch from the logos through the title to the home scene, against a test server and
 * store whose requests and replies can be dropped or refused. Most purchase tests pay first, which
 * may leave a receipt on the device or a sale known only to the store, then open the title and let
 * its login settle what is pending. What the device still holds is read from data(), and what the
 * server did from serverHooks(). The low-resolution test stands apart, as it needs its setting in
 * place before the game starts.
 */
#include "Android/OVStoreKitForAndroid.h"
#include "Base/Device/OVSpinner.h"
#include "Layer/Common/AlertLayer.h"
#include "Layer/Launch/EventLayer.h"
#include "Scene/HomeScene.h"
#include "Scene/Logo/CompanyLogoScene.h"
#include "Scene/Logo/MirobelLogoScene.h"
#include "Scene/Start/StartScene.h"
#include "engine/render/TextureCache.h"
#include "support/Login.h"
#include "support/OnlineTest.h"

namespace {

class LaunchTest : public OnlineTest {
protected:
    // With autoLogin the title logs in by itself; without it the test has to press LogIn.
    StartScene* openTitle(bool autoLogin) {
        support::skipIntroduction();
        return show(StartScene::create(autoLogin), StartScene::kTag);
    }

    /// Pays in the store, which leaves the receipt pending on the device.
    void pay(const char* product) {
        auto& store = *ov::OVStoreKitForAndroid::sharedStoreKitForAndroid();
        // The callback does nothing with the receipt, so no gems are handed out at this point and
        // the login finds it later.
        store.setCallbackPurchaseSucceeded(owner(), [](const std::string&) {});
        store.purchaseItem(product);
        settle();
    }

    int mailCount() {
        // Stays -1 if no list arrives, which keeps a failed request apart from an empty mailbox.
        // The callback writes to this local variable, so settle() has to come before the return.
        int count = -1;
        network().getGifts(
            owner(), [&](engine::Array* gifts) { count = gifts ? gifts->count() : -1; }, true);
        settle();
        return count;
    }
};

// Answers that the device is not supported, whatever the test runs on, so that the logo shows its
// warning.
class LogoOnOldDevice : public CompanyLogoScene {
    bool isDeviceSupported() const override { return false; }
};

TEST_F(LaunchTest, AnUnsupportedDeviceIsWarnedAboutUntilThePlayerAccepts) {
    show(engine::createAndInit<LogoOnOldDevice>());
    press<AlertLayer>(AlertLayer::Button::Yes);
    expect<StartScene>();

    // The second showing passes without a press, because the consent given above was kept.
    show(engine::createAndInit<LogoOnOldDevice>());
    expect<StartScene>();
}

TEST_F(LaunchTest, DecliningTheWarningEndsTheProgram) {
    show(engine::createAndInit<LogoOnOldDevice>());
    press<AlertLayer>(AlertLayer::Button::No);
    EXPECT_TRUE(engine::Director::instance().hasEnded());
    // A refusal is not stored as consent, so the question is not taken as settled.
    EXPECT_FALSE(data().isWarnConcent());
}

TEST_F(LaunchTest, ThePublishersLogoLeadsToTheMakers) {
    show(MirobelLogoScene::create());
    wait(0.5f);
    shot("publisher");
    expect<CompanyLogoScene>(1);
}

TEST_F(LaunchTest, ComingBackFromAnUnfinishedLoginBringsTheButtonsBack) {
    StartScene* title = openTitle(false);
    press<StartScene>(StartScene::Tag::LogIn);
    ASSERT_TRUE(waitUntil([&] { return title->getIsInLoginProcess(); }));
    // Holds back the answer so the login stays unfinished while the hidden buttons are checked and
    // the program goes to the background.
    harness().holdJava(true);
    EXPECT_FALSE(title->isVisibleOfLogin());
    wait(0.5f);
    shot("status");

    harness().enterBackground();
    harness().enterForeground();
    EXPECT_TRUE(title->isVisibleOfLogin());
    EXPECT_FALSE(title->isVisibleOfMessage());
    EXPECT_FALSE(ov::OVSpinner::sharedSpinner()->isVisible());
}

TEST_F(LaunchTest, TheErrorExitLeavesTheTitleInPlaceAndOnlyForgetsTheAccount) {
    logIn({{"i.gold", "900"}});
    // The reference keeps the title alive, so the comparison after the move cannot be fooled by a
    // new scene at the same address.
    const engine::Ref<StartScene> title = openTitle(false);
    StartScene::moveToHere(true);
    wait(1);
    EXPECT_EQ(find<StartScene>(), title.get());
    EXPECT_FALSE(network().isConnected());
    EXPECT_EQ(data().gold(), 0);
}

TEST_F(LaunchTest, AnEventShowsOnceAndBringsNoSecondSignIn) {
    logIn();
    // Signs in by hand first. The single get_signing request counted at the end is this one, so
    // the login through the title added none.
    network().sendSigning(owner(), done());
    ASSERT_EQ(result(), ov::ResultCode::Ok);
    data().setEventUrl(network().getAPIUrl("poster.png"));

    openTitle(true);
    press<EventLayer>(EventLayer::Tag::Ok);
    expect<HomeScene>();
    EXPECT_EQ(serverHooks().requestCount("get_signing"), 1);
    // The address is emptied once the event has been shown, which is what keeps it from showing
    // again.
    EXPECT_EQ(data().getEventUrl(), "");
}

TEST_F(LaunchTest, EveryPendingPurchaseIsSettledAndOneThatCannotBeSentIsKept) {
    serverHooks().setRivals({{"100% Fern", 500}});
    logIn({{"i.gemNumber", "0"}});
    pay("quenfall.gems.55");
    // Two records that cannot lead to gems lie between the real purchases; they must not stop the
    // ones around them from being settled.
    data().setPaymentInfo("names no product", 11);
    data().setPaymentInfo("forged", 0);
    // The friend is stored before the gift is paid for, since the gift takes its receiver from
    // there. The percent sign in the name has to reach the message unchanged.
    data().setPaymentInfoFriendAccountId("1001");
    data().setPaymentInfoFriendName("100% Fern");
    pay("quenfall.gift.120");

    serverHooks().dropRequests("buy_gem");
    openTitle(true);
    expectText("could not be delivered yet");
    back();
    // Index 7 is the gift, as the 55 gems have index 1. The request that got lost has not cost the
    // buyer the record.
    EXPECT_EQ(data().getPaymentInfoGemIndex(), 7);

    press<StartScene>(StartScene::Tag::LogIn);
    expectText("100% Fern has received your 120 gems!");
    back();
    expect<HomeScene>();
    // Only the player's own 55 gems arrive here; the 120 went to the friend.
    EXPECT_EQ(data().gemNumber(), 55);
    EXPECT_EQ(data().getPaymentInfoString(), std::nullopt);
    EXPECT_EQ(serverHooks().requestCount("buy_gem"), 4);
}

TEST_F(LaunchTest, APurchaseWithAnUnknownAnswerWaitsForTheNextLaunch) {
    logIn();
    pay("quenfall.gems.55");
    serverHooks().refuseRequests("buy_gem", 7);
    openTitle(true);
    expect<HomeScene>();
    // An answer the game does not know neither blocks the login nor drops the record, and the
    // request is not repeated within the same login.
    EXPECT_EQ(data().getPaymentInfoGemIndex(), 1);
    EXPECT_EQ(serverHooks().requestCount("buy_gem"), 1);
}

// The store's answer is lost, so the device never hears of the sale: the store hands it over again at the next login.
TEST_F(LaunchTest, AGiftThatTheDeviceNeverHeardOfReachesTheFriendItWasBoughtFor) {
    logIn();
    serverHooks().addPlayers(1);
    const std::string friendId = serverHooks().players().back();
    data().setPaymentInfoFriendAccountId(friendId);
    data().setPaymentInfoFriendName("Fern");
    serverHooks().dropReplies("store/purchase");
    pay("quenfall.gift.120");
    // The device holds no receipt, so what follows can only come from the store's own list of
    // sales.
    EXPECT_EQ(data().getPaymentInfoString(), std::nullopt);

    openTitle(true);
    expectText("Fern has received your 120 gems!");
    back();
    expect<HomeScene>();
    EXPECT_EQ(serverHooks().receipts(accountId()).credited, 1);
    EXPECT_EQ(mailCount(), 0) << "nothing came back to the buyer";

    // Without any file the friend is unknown, and the server sends the gems back to the buyer.
    data().removePayementInfoFriend();
    // The same loss again, now with the friend forgotten. The credited count rises to 2, and the
    // gift shows up in the buyer's own mail.
    serverHooks().dropReplies("store/purchase");
    pay("quenfall.gift.120");
    openTitle(true);
    expect<HomeScene>();
    EXPECT_EQ(serverHooks().receipts(accountId()).credited, 2);
    EXPECT_EQ(mailCount(), 1);
}

// A listing that fails costs the login nothing, and the sale waits for the next login, here through the error exit.
TEST_F(LaunchTest, ASaleThatTheStoreCouldNotListWaitsForTheNextLogin) {
    logIn({{"i.gemNumber", "0"}});
    serverHooks().dropReplies("store/purchase");
    pay("quenfall.gems.55");
    // The listing fails as well, so the first login learns nothing of the sale and credits 0. Only
    // this one reply is lost: the second login gets the list and credits it.
    serverHooks().dropReplies("store/unconsumed");
    openTitle(true);
    expect<HomeScene>();
    EXPECT_EQ(serverHooks().receipts(accountId()).credited, 0);

    StartScene::moveToHere(true);
    expect<HomeScene>();
    EXPECT_EQ(serverHooks().receipts(accountId()).credited, 1);
    EXPECT_EQ(data().gemNumber(), 55);
}

class LowResolutionLaunchTest : public GameTest {
protected:
    // Set in the constructor and in beforeLaunch(), because by the time a test body runs the game
    // has started and its first scene has already chosen its pictures.
    LowResolutionLaunchTest() { m_keepFirstScene = true; }
    void beforeLaunch() override { UserData::sharedUserData()->setIsResolutionHigh(false); }

    static float heightOf(const char* picture) {
        return engine::TextureCache::instance().addImage(picture)->getContentSize().height;
    }
};

TEST_F(LowResolutionLaunchTest, TheLogoAndTheTitleShowHalvedPicturesFromTheirFirstFrame) {
    expectText("Shrinking pictures: 0 of");
    EXPECT_EQ(heightOf("company/logo/scene/company-logo.png"), 230);
    EXPECT_EQ(heightOf("start/scene/title.png"), 320);
}

} // namespace
