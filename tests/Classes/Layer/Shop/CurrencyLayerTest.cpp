/*
 * Walks through the currency shop as a player would, against a test server whose answers can be
 * dropped, refused or held back. Gold and hammers cost gems; gems and gifts go through the store
 * first and are then claimed with buy_gem. Between those two steps the payment is kept as pending
 * in the user data, and much of the file checks when that record is cleared and when it must
 * survive. Helpers press the buttons of whichever layer is open, so the order of presses and
 * dismissals matters.
 */
#include "Layer/Shop/CurrencyLayer.h"

#include "Base/Device/OVSpinner.h"
#include "Layer/Common/ImageAlertLayer.h"
#include "Layer/Shop/GiftLayer.h"
#include "Layer/Shop/StageSceneBuyAlertLayer.h"
#include "support/OnlineTest.h"

namespace {

using Tab = CurrencyLayerType;
using Tag = CurrencyLayer::Tag;
using Button = MessageBox::Button;

class CurrencyLayerTest : public OnlineTest {
protected:
    CurrencyLayer* open(Tab tab) {
        CurrencyLayer* shop = CurrencyLayer::create(tab);
        shop->show();
        return shop;
    }

    /// Products are counted from the left.
    void buy(int product) {
        press<CurrencyLayer>(Tag::Product, product);
        press<ImageAlertLayer>(Button::Yes);
    }

    void dismiss(std::string_view message) {
        expectText(message);
        press<AlertLayer>(Button::Ok);
    }

    // True from the time a payment is stored until it is credited or finally refused.
    bool isPurchasePending() { return data().getPaymentInfoString().has_value(); }

    /// The player, then that many friends.
    void rankFriends(int count) {
        // The shop reads the shared manager, so rows of an earlier test have to be cleared first.
        RankingManager* ranking = RankingManager::sharedRankingManager();
        ranking->resetRankingArray();
        ranking->addRanking(0, "Me", accountId(), true);
        // Friend i has the id 1002 + i. The second name holds a format specifier, a line break and
        // 90 wide letters, so the picker must treat it as plain text and fit it in.
        for (int i = 0; i < count; ++i)
            ranking->addRanking(0, i == 1 ? "100%s\n" + std::string(90, 'W') : fmt::format("Friend {}", i),
                                std::to_string(1002 + i), true);
    }
};

TEST_F(CurrencyLayerTest, TheBuyAlertLeadsToTheShopAndBackToItsCaller) {
    logIn();
    // Gifts have no such alert, so create() returns null for that tab.
    EXPECT_EQ(StageSceneBuyAlertLayer::create(Tab::Gift), nullptr);
    ov::OVLayer* caller = show(ov::OVLayer::create());
    int refreshes = 0;

    StageSceneBuyAlertLayer::create(Tab::Gold)->show([&] { ++refreshes; });
    press<AlertLayer>(Button::No);
    EXPECT_TRUE(caller->isTouchEnabled());
    // The callback belongs to the visit to the shop: refusing the alert doesn't run it, nor does
    // the purchase itself, only closing the shop.
    EXPECT_EQ(refreshes, 0);

    StageSceneBuyAlertLayer::create(Tab::Gold)->show([&] { ++refreshes; });
    press<AlertLayer>(Button::Yes);
    EXPECT_EQ(expect<CurrencyLayer>()->getTab(), Tab::Gold);
    EXPECT_FALSE(caller->isTouchEnabled());
    shot("gold");
    buy(0);
    dismiss("It's a deal");
    expectText("2250");
    EXPECT_EQ(refreshes, 0);
    back();
    expectGone<CurrencyLayer>();
    EXPECT_TRUE(caller->isTouchEnabled());
    EXPECT_EQ(refreshes, 1);
    expectInSyncWithServer();
}

TEST_F(CurrencyLayerTest, TooFewGemsOfferTheGemTabInsteadOfARequest) {
    logIn({{"i.gemNumber", "4"}});
    CurrencyLayer* shop = open(Tab::Hammer);
    shot("hammer");
    press<CurrencyLayer>(Tag::Product);
    // Four gems are too few. Yes here moves the open shop to the gem tab, and nothing reaches the
    // server.
    press<AlertLayer>(Button::Yes);
    EXPECT_EQ(shop->getTab(), Tab::Gem);
    EXPECT_EQ(serverHooks().requestCount("buy_hammer"), 0);
    shot("gem");

    // The last pack has the gem index after the gifts'.
    press<CurrencyLayer>(Tag::Product, 5);
    shot("confirm");
    press<ImageAlertLayer>(Button::Yes);
    dismiss("in your purse");
    // The pack adds 1500 to the 4 gems from the login.
    EXPECT_EQ(data().gemNumber(), 1504);
    EXPECT_FALSE(isPurchasePending());
}

TEST_F(CurrencyLayerTest, TakesNoInputUntilTheStoreAnswers) {
    logIn();
    CurrencyLayer* shop = open(Tab::Gem);
    serverHooks().dropRequests("store/purchase");
    // Holding Java keeps the store's answer away, so the shop stays in the waiting state for as
    // long as the test needs.
    harness().holdJava(true);
    buy(0);
    wait(1);
    back();
    EXPECT_EQ(find<CurrencyLayer>(), shop);
    EXPECT_FALSE(shop->isTouchEnabled());

    harness().holdJava(false);
    dismiss("did not go through");
    press<CurrencyLayer>(Tag::Ok);
    expectGone<CurrencyLayer>();
}

TEST_F(CurrencyLayerTest, ALostReplyIsAskedForAgainAndPaysOnce) {
    logIn();
    open(Tab::Gem);
    // The server carries out the request and only its answer is lost. The retry must be recognised
    // as the same payment: 20 + 55 = 75 gems, where paying twice would give 130.
    serverHooks().dropReplies("buy_gem");
    buy(1);
    expectText("try again");
    EXPECT_TRUE(isPurchasePending());
    press<AlertLayer>(Button::Yes);
    dismiss("in your purse");
    EXPECT_EQ(data().gemNumber(), 75);
    EXPECT_FALSE(isPurchasePending());
    expectInSyncWithServer();
}

TEST_F(CurrencyLayerTest, ARefusedReceiptIsDroppedAndHelpOffered) {
    logIn();
    open(Tab::Gem);
    // Refusal 2 is final, so the pending record goes even though the player declines the help
    // page.
    serverHooks().refuseRequests("buy_gem", 2);
    buy(0);
    expectText("help page");
    press<AlertLayer>(Button::No);
    dismiss("did not go through");
    EXPECT_FALSE(isPurchasePending());
    press<CurrencyLayer>(Tag::Ok);
}

TEST_F(CurrencyLayerTest, AnUnconfirmedPurchaseIsKeptAndSettledBeforeTheNext) {
    logIn();
    // Leaving for the start scene is replaced by nothing, so that the shop stays open for the next
    // purchases.
    setReturnToStart([] {});
    open(Tab::Gem);
    // Unlike refusal 2, refusal 7 leaves open what became of the payment, so it must be kept.
    serverHooks().refuseRequests("buy_gem", 7);
    buy(0);
    dismiss("can't be reached");
    EXPECT_TRUE(isPurchasePending());

    serverHooks().dropRequests("buy_gem");
    buy(1);
    dismiss("can't be reached");
    // The second purchase first tries to settle the old payment. As that fails, the store isn't
    // asked again, and its count stays at 1.
    EXPECT_EQ(serverHooks().requestCount("store/purchase"), 1);

    buy(1);
    dismiss("in your purse");
    // The third attempt credits the kept pack of 20 and then the new one of 55, on top of the 20
    // at the start.
    EXPECT_EQ(data().gemNumber(), 20 + 20 + 55);
    EXPECT_FALSE(isPurchasePending());
}

TEST_F(CurrencyLayerTest, AGiftGoesToTheFriendWhoWasPicked) {
    logIn();
    rankFriends(45);
    open(Tab::Gift);
    // With no friend chosen yet, pressing a gift opens the picker instead of buying.
    press<CurrencyLayer>(Tag::Product);
    auto* list = expect<GiftLayer>()->getChildByTag<ScrollList>(GiftLayer::Tag::List);
    shot("picker");
    EXPECT_FALSE(support::isTextVisible("For Me"));
    // Offset 0 is the end of the list. Friend 14 then has no row, because rows exist only near the
    // visible part, so a row reused for friend 44 must hand over the new friend.
    list->scrollTo(0);
    EXPECT_EQ(list->entryOf<GiftLayer::GiftEntry>(14), nullptr);
    const engine::Point last = support::centerOf(*list->entryOf<GiftLayer::GiftEntry>(44)->choose);
    tap(last.x, last.y);
    expectGone<GiftLayer>();
    expectText("Friend 44");
    shot("gift");

    buy(2);
    dismiss("Your gift is on its way");
    expectGone<CurrencyLayer>();
    // 1002 + 44. The friend's id is still readable after the payment has been settled, and the
    // player's own gems stay at 20.
    EXPECT_EQ(data().getPaymentInfoFriendAccountId(), "1046");
    EXPECT_EQ(data().gemNumber(), 20);
    EXPECT_FALSE(isPurchasePending());
    EXPECT_FALSE(ov::OVSpinner::sharedSpinner()->isVisible());
}

TEST_F(CurrencyLayerTest, ThePickerOfAPlayerWithoutFriendsIsEmpty) {
    logIn();
    rankFriends(0);
    open(Tab::Gift);
    press<CurrencyLayer>(Tag::FriendButton);
    // Dragging a list without rows must not upset it, and the player's own row must not turn up as
    // a choice.
    drag({240, 100}, {240, 220});
    EXPECT_TRUE(support::findButtons("GiftLayer", static_cast<int>(GiftLayer::Tag::Choose)).empty());
    back();
    expect<CurrencyLayer>();
    expectText("Choose a friend");
}

} // namespace
