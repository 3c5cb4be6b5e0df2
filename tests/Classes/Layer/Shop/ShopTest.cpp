/*
 * Tests the shop before a run, where purchases change the local data at once and reach the server
 * later in batches. A batch is sent two seconds after the last purchase, or earlier when the
 * player fights, leaves or runs out of gold; a refusal takes back just that batch. Many tests
 * therefore time a press against the batch's delay or a held reply and then compare gold, map and
 * items with the server. The last ones cover the map arrows, texts and pictures, the tips after a
 * death and the request for a review.
 */
#include "Base/App/Formulas.h"
#include "Base/Config/OVConfig.h"
#include "Base/Device/OVSpinner.h"
#include "DataManager/MinionManager.h"
#include "DataManager/StatisticsManager.h"
#include "Layer/Common/AlertWithSpriteLayer.h"
#include "Layer/Home/StageSceneHomeLayer.h"
#include "Layer/Shop/PlayTip.h"
#include "Layer/Shop/StageSceneBuyAlertLayer.h"
#include "Layer/Shop/StageSceneShopLayer.h"
#include "Scene/HomeScene.h"
#include "Scene/Run/RunnersScene.h"
#include "Scene/Start/StartScene.h"
#include "Stage/StageLogic.h"
#include "engine/files/Files.h"
#include "support/OnlineTest.h"

namespace {

using Shop = StageSceneShopLayer;
using Button = MessageBox::Button;

class ShopTest : public OnlineTest {
protected:
    void enter() {
        // Each call builds a new home scene, so a test can leave the shop and come back with the
        // same user data.
        engine::Director::instance().replaceScene(HomeScene::scene(true));
        wait(0.5f);
        settle();
    }

    void enterWith(int gold, server::UserData belongings = {}) {
        // The gold overrides any i.gold among the belongings.
        belongings["i.gold"] = std::to_string(gold);
        logIn(belongings);
        enter();
    }

    void buy(Ware ware) {
        // The first press only selects the ware. Tests that buy the same ware again press Buy
        // alone.
        press<Shop>(ware);
        press<Shop>(ShopTag::Buy);
    }

    // Settles before it counts, and the count runs over the whole test. Tests that expect nothing
    // to have been sent yet read the count directly.
    int batchesSent() {
        settle();
        return serverHooks().requestCount("buy_items");
    }

    void expectNoRun() {
        // Longer than the two-second delay, so a purchase made just before has been sent and a
        // fight still waiting for a batch would have started.
        wait(5);
        EXPECT_EQ(serverHooks().requestCount("start_stage"), 0);
        EXPECT_TRUE(expect<Shop>()->isTouchEnabled());
    }

    // A reference into the shared manager, so that a test can also set the reason.
    static DeathReason& lastDeath() { return MinionManager::sharedMinionManager()->lastDeathReason; }
};

TEST_F(ShopTest, PurchasesGoInOneRequestTwoSecondsAfterTheLast) {
    enterWith(10000);
    for (const Ware ware : {Ware::Upgrade, Ware::EmergencyJump, Ware::MaxCombo, Ware::EmergencyEjection}) {
        buy(ware);
        wait(1);
    }
    // Each purchase restarts the delay. Counted from the last one this is 1.8 seconds, with
    // nothing sent; 0.3 more makes 2.1, and all four go together. Counted from the first, a batch
    // would have gone out long before.
    wait(0.8f);
    EXPECT_EQ(serverHooks().requestCount("buy_items"), 0);
    const int shownGold = data().gold();
    wait(0.3f);
    EXPECT_EQ(batchesSent(), 1);
    // The price was taken off when the ware was bought, so the server's answer must not change the
    // gold again.
    EXPECT_EQ(data().gold(), shownGold);
    EXPECT_EQ(shownGold, 10000 - 400 - 1500 - 1000 - 1500);
    expectInSyncWithServer();
}

TEST_F(ShopTest, ABatchThatFallsDueUnderTheSpinnerIsSentLater) {
    enterWith(500);
    buy(Ware::PhoenixProtect);
    showSpinner();
    // The batch falls due after two seconds, while the spinner is up. It has to be put off, not
    // lost.
    wait(3);
    EXPECT_EQ(serverHooks().requestCount("buy_items"), 0);
    hideSpinner();
    wait(0.2f);
    EXPECT_EQ(batchesSent(), 1);
}

TEST_F(ShopTest, AnUpgradeIsChargedToTheCharacterThatGotIt) {
    enterWith(5000, {{"b.character1.isAvailable", "1"}});
    buy(Ware::Upgrade);
    data().setCharacterIndex(1);
    ASSERT_EQ(data().getCharacterIndex(), 1);
    // The waiting upgrade belongs to character 0, although character 1 is now selected. This press
    // must neither move it nor add another: 5000 - 400 = 4600, with the levels at 2 and 1.
    press<Shop>(ShopTag::Buy);
    EXPECT_EQ(batchesSent(), 1);
    EXPECT_EQ(data().level(0), 2);
    EXPECT_EQ(data().level(1), 1);
    EXPECT_EQ(data().gold(), 4600);
    expectInSyncWithServer();
}

TEST_F(ShopTest, ARefusalTakesBackTheBatchAndTheFightThatWaitedForIt) {
    enterWith(3000);
    buy(Ware::Upgrade);
    buy(Ware::MapSelect);
    press<Shop>(ShopTag::PreviousMap);
    serverHooks().refuseRequests("buy_items", 2);
    // Fight sends the batch at once and waits for the answer. The refusal then cancels the fight
    // as well, and the map chosen with the refused ware goes back to 0.
    press<Shop>(ShopTag::Fight);
    expectText("back on the shelf");
    press<AlertLayer>(Button::Ok);
    EXPECT_EQ(data().gold(), 3000);
    EXPECT_EQ(StageLogic::sharedStageLogic()->getMapIndex(), 0);
    expectInSyncWithServer();

    // A new batch that succeeds must not wake the cancelled fight. Only its own 500 is paid.
    buy(Ware::PhoenixProtect);
    expectNoRun();
    EXPECT_EQ(data().gold(), 2500);
}

TEST_F(ShopTest, ARollbackLeavesTotalsThatTheServerHasSentMeanwhile) {
    logIn({{"i.gold", "1000"}});
    Basket basket;
    // Gold goes from 1000 to 500 here. The server's reply to buyGold then sets its own total of
    // 3000, which knows nothing of the basket, and the next ware leaves 2000. The rollback may
    // return only the 1000 taken since that reply; returning all 1500 would end at 3500.
    basket.add(Ware::PhoenixProtect, 500);
    network().buyGold(0, owner(), done());
    ASSERT_EQ(result(), ov::ResultCode::Ok);
    basket.add(Ware::MaxCombo, 1000);
    basket.rollBack();
    EXPECT_EQ(data().gold(), 3000);
    expectInSyncWithServer();
}

TEST_F(ShopTest, AFightDoesNotOutliveTheAnnouncementOfAMap) {
    enterWith(3000);
    buy(Ware::Upgrade);
    // With the reply held, Fight can be pressed while the batch is still on its way. The spinner
    // is taken down because it would block the press.
    harness().holdJava(true);
    press<Shop>(ShopTag::Buy);
    hideSpinner();
    press<Shop>(ShopTag::Fight);
    harness().holdJava(false);
    // Two upgrades from level 1 reach level 3, which opens this map. The announcement replaces the
    // fight, closes by itself, and the next batch must not start a run.
    expectText("Toadstool Wood");
    expect<AlertWithSpriteLayer>();
    shot("map-open");
    expectGone<AlertWithSpriteLayer>();
    buy(Ware::PhoenixProtect);
    expectNoRun();
}

TEST_F(ShopTest, AFightWaitsThroughALostConnection) {
    enterWith(500);
    buy(Ware::PhoenixProtect);
    // The server has already taken the 500 when the answer is lost. The retry must not charge
    // again, and the fight goes on once it succeeds.
    serverHooks().dropReplies("buy_items");
    press<Shop>(ShopTag::Fight);
    press<AlertLayer>(Button::Yes);
    // Waits for the request itself, to catch the shop between the start of the run and the change
    // of scene.
    ASSERT_TRUE(waitUntil([&] { return serverHooks().requestCount("start_stage") == 1; }));
    EXPECT_FALSE(expect<Shop>()->isTouchEnabled()) << "the shop must take no input while the run loads";
    expect<RunnersScene>();
    EXPECT_EQ(serverHooks().userData(accountId())["i.gold"], "0");
}

TEST_F(ShopTest, ABatchThatWasGivenUpIsNotSentOnLeaving) {
    enterWith(500);
    buy(Ware::PhoenixProtect);
    serverHooks().dropRequests("buy_items");
    expectText("try again");
    // Taken after the failed attempt, so that the comparison below covers only what leaving would
    // add.
    const int sent = batchesSent();
    press<AlertLayer>(Button::No);
    expect<StartScene>();
    EXPECT_EQ(batchesSent(), sent);
}

TEST_F(ShopTest, LeavingSendsTheBatchAndStillHearsARefusal) {
    enterWith(1000);
    buy(Ware::PhoenixProtect);
    press<Shop>(ShopTag::Home);
    // Leaving doesn't wait out the two seconds, and the batch goes without a spinner over the home
    // screen.
    EXPECT_EQ(batchesSent(), 1);
    EXPECT_FALSE(ov::OVSpinner::sharedSpinner()->isVisible());

    enter();
    buy(Ware::Upgrade);
    serverHooks().refuseRequests("buy_items", 2);
    wait(0.3f);
    back();
    press<AlertLayer>(Button::Ok);
    expect<StageSceneHomeLayer>();
    // The refusal concerns the upgrade alone. The item from the first visit was accepted and
    // stays.
    EXPECT_EQ(data().getPhoenixProtectNumber(), 1);
    expectInSyncWithServer();
}

TEST_F(ShopTest, ABatchInFlightIsTakenBackEvenIfTheShopHasLeft) {
    enterWith(500);
    buy(Ware::PhoenixProtect);
    serverHooks().refuseRequests("buy_items", 2);
    harness().holdJava(true);
    // Just past the two seconds, so the batch is sent and its answer is held while the shop
    // closes.
    wait(2.1f);
    hideSpinner(); // As the reply to any other request may.
    press<Shop>(ShopTag::Home);
    harness().holdJava(false);
    expectText("back on the shelf");
    EXPECT_EQ(data().gold(), 500);
    expectInSyncWithServer();
}

TEST_F(ShopTest, WithoutTheGoldAWaitingBatchIsSettledBeforeMoreIsOffered) {
    enterWith(1499);
    buy(Ware::GoddessBless);
    expectText("购买成功");
    shot("blessing");
    press<AlertLayer>(Button::Ok);
    // The gold covers two blessings but not a third. The second is bought here without the message
    // that came with the first.
    press<Shop>(ShopTag::Buy);
    EXPECT_EQ(find<AlertLayer>(), nullptr);

    // Too little gold is left, but a batch is waiting. It is sent first, since its answer may
    // change the gold, and the alert comes only at the next press, when nothing is waiting.
    press<Shop>(ShopTag::Buy);
    EXPECT_EQ(batchesSent(), 1);
    EXPECT_EQ(find<AlertLayer>(), nullptr);
    press<Shop>(ShopTag::Buy);
    expect<StageSceneBuyAlertLayer>();
    EXPECT_EQ(data().getGoddessBlessNumber(), 2);
}

TEST_F(ShopTest, TheMapArrowsComeWithAMapChoiceAndWrapAround) {
    enterWith(1500);
    press<Shop>(Ware::MapSelect);
    shot("map-locked");
    // Selecting the ware isn't enough: the arrows appear once it has been bought.
    EXPECT_TRUE(support::findButtons("StageSceneShopLayer", static_cast<int>(ShopTag::NextMap)).empty());
    press<Shop>(ShopTag::Buy);
    press<Shop>(ShopTag::PreviousMap);
    // One step back from map 0 wraps to the last of six, 5, and the next step forward returns to
    // 0. The stage logic and the saved choice must agree.
    EXPECT_EQ(StageLogic::sharedStageLogic()->getMapIndex(), 5);
    EXPECT_EQ(data().getSelectedMapIndex(), 5);
    shot("map");
    press<Shop>(ShopTag::NextMap);
    EXPECT_EQ(data().getSelectedMapIndex(), 0);
}

TEST_F(ShopTest, EveryLevelAndItemHasItsPictureAndATextThatFits) {
    enterWith(1234567);
    Shop* shop = expect<Shop>();
    const auto expectTextsFit = [&] {
        for (engine::Node* child : shop->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child); label && label->isVisible()) {
                EXPECT_FALSE(label->isOverflowing()) << label->getString();
            }
    };
    for (const Consumable& item : kConsumables) {
        press<Shop>(item.ware);
        expectTextsFit();
    }
    press<Shop>(Ware::Upgrade);
    // The key is the level at which the text shows, not the one it promises: at level 2 the shop
    // says what 3 opens.
    const std::map<int, const char*> milestones{
        {2, "3 opens Toadstool"}, {14, "15 opens Ember"}, {15, "20 opens"}, {20, "30 opens"}, {34, "last levels"}};
    for (int level = 1; level <= kMaxLevel; ++level) {
        data().setLevel(level);
        // The level is set behind the shop's back, so its texts have to be refreshed by hand.
        shop->updateComponents();
        expectTextsFit();
        if (const auto milestone = milestones.find(level); milestone != milestones.end())
            expectText(milestone->second);
        if (level >= kMaxLevel - 1)
            shot(fmt::format("level-{}", level));
    }
    EXPECT_FALSE(shop->getMenu()->getChildByTag<engine::MenuItem>(ShopTag::Buy)->isEnabled());
}

TEST_F(ShopTest, TipsComeInTurnAndThenOnlyNowAndThen) {
    logIn();
    EXPECT_FALSE(PlayTip::choose(DeathReason::None));
    // The first deaths by a boss go through the tips of kind 2 in order, 0, 1 and so on. The call
    // with None before the loop must not use one up.
    for (int number = 0; number < app::conf::getNumTip(2); ++number) {
        const std::optional<PlayTip> tip = PlayTip::choose(DeathReason::Boss);
        ASSERT_TRUE(tip);
        EXPECT_EQ(std::pair(tip->kind, tip->number), std::pair(2, number));
    }
    for (const int level : {19, 20}) {
        data().setLevel(level);
        int tips = 0;
        int lastKind = 0;
        for (int run = 0; run < 1000; ++run)
            if (const std::optional<PlayTip> tip = PlayTip::choose(DeathReason::Boss)) {
                ++tips;
                // Kind 6 appears only from level 20 on; at 19 the highest is 5.
                lastKind = std::max(lastKind, tip->kind);
                ASSERT_LT(tip->number, app::conf::getNumTip(tip->kind));
                ASSERT_TRUE(
                    engine::Files::instance().exists(ov::text("playerTip.spriteFormatter", tip->kind, tip->number)));
            }
        // About a third of the runs bring a tip. The spread of 1000 such draws is about 15, so 60
        // leaves four times that and chance hardly ever fails the test.
        EXPECT_NEAR(tips, 330, 60);
        EXPECT_EQ(lastKind, level < 20 ? 5 : 6);
    }
}

TEST_F(ShopTest, TheTipWaitsWhileTipsAreOff) {
    logIn();
    lastDeath() = DeathReason::RandomAttack;
    data().setIsTipOn(false);
    enter();
    // The reason for the death is kept while tips are off. It is cleared only when the tip has
    // been shown, so the second visit still finds it.
    EXPECT_EQ(find<AlertLayer>(), nullptr);

    data().setIsTipOn(true);
    enter();
    expectText("hot potato");
    shot("tip");
    EXPECT_EQ(lastDeath(), DeathReason::None);
    wait(0.5f);
    tap(20, 20);
    EXPECT_TRUE(expect<Shop>(0.1f)->isTouchEnabled());
}

TEST_F(ShopTest, AsksForAReviewOnceAfterElevenMinutesOfRunning) {
    logIn();
    StatisticsManager* statistics = StatisticsManager::sharedStatisticsManager();
    // The two values add up: 659.5 seconds is just short of the eleven minutes, and 0.5 more makes
    // 660.
    statistics->setGroupValue(659.5f, BasicStat::ElapsedSeconds);
    enter();
    EXPECT_EQ(find<AlertLayer>(), nullptr);

    statistics->setGroupValue(0.5f, BasicStat::ElapsedSeconds);
    enter();
    press<AlertLayer>(Button::Yes);
    settle();
    EXPECT_EQ(data().getReviewStatus(), UserDataReviewStatus::Reviewed);
    // The answer is saved on the server too, and the visit that follows asks nothing.
    EXPECT_EQ(serverHooks().userData(accountId())["i.review"], "2");
    enter();
    EXPECT_EQ(find<AlertLayer>(), nullptr);
}

} // namespace
