/*
 * Drives the home hub through its friends, ranking and challenge tabs, with the server hooks
 * deciding what a request gets back. Long lists are scrolled row by row to show that pooled nodes
 * carry the right entry and do not multiply. To test a late reply, a test calls holdJava(true),
 * starts the request, changes the screen, then releases it with holdJava(false) and settles. Other
 * tests refuse or drop a request and check both the message and what can still be pressed. The
 * last ones run the notice bar and the ticker, which keep their state in the user settings.
 */
#include "HubTest.h"

#include "Base/Account/OVSkarde.h"
#include "Base/Config/OVUserDefault.h"
#include "DataManager/ChallengeManager.h"
#include "DataManager/RankingManager.h"
#include "Layer/Challenge/ChallengeTipLayer.h"
#include "Layer/Common/ProfilePhoto.h"
#include "Layer/Home/RankingRow.h"
#include "Layer/Home/Tab0RowEntry.h"
#include "Layer/Notice/Notice.h"
#include "Layer/Notice/NoticeLayer.h"
#include "Layer/Shop/StageSceneBuyAlertLayer.h"
#include "Scene/Start/StartScene.h"
#include "engine/render/TextureCache.h"
#include "support/Trees.h"

namespace {

using support::isTextVisible;
using Button = MessageBox::Button;

/// The texts of a list that lie in a row's band.
std::vector<std::string> textsInRow(const ScrollList& list, int row) {
    std::vector<std::string> texts;
    for (engine::Node* node : list.getChildren()) {
        // A row is known by height: a node counts when it lies within 20 points of the row's
        // anchor. Pooled nodes must therefore have been placed in the row first, as centerRow()
        // does in visitRows().
        if (std::abs(node->getPositionY() - list.anchorOf(row).y) > 20)
            continue;
        // Trailing spaces are cut. For a label of spaces only, or with no text, find_last_not_of()
        // gives npos, npos + 1 wraps to 0 and the text comes out empty.
        if (const auto* label = dynamic_cast<engine::Label*>(node))
            texts.push_back(label->getString().substr(0, label->getString().find_last_not_of(' ') + 1));
        else if (const auto* number = dynamic_cast<engine::BitmapLabel*>(node))
            texts.push_back(number->getString());
    }
    return texts;
}

/// Scrolls a row at a time from the top to the end and back, looking at each row while it is in view.
void visitRows(ScrollList& list, int rowCount, const std::function<void(int row)>& look) {
    for (int step = 0; step < 2 * rowCount; ++step) {
        // Three rows are visited as 0, 1, 2, 2, 1, 0. The way back matters because rows that left
        // the view must be filled again.
        const int row = step < rowCount ? step : 2 * rowCount - 1 - step;
        list.centerRow(row);
        look(row);
    }
}

// One list to test: its length with the player's own row included, and that row's place counted
// from 0.
struct ListCase {
    int rowCount;
    int ownRow;
};

class FriendListTest : public HubTest, public testing::WithParamInterface<ListCase> {};

TEST_P(FriendListTest, ShowsEachRowItsOwnFriendFromAPoolThatDoesNotGrow) {
    const auto [rowCount, ownRow] = GetParam();
    serverHooks().setRivals(friends(rowCount - 1));
    openHub();
    // The 50 puts the player between two steps of 100 points: 99950 for row 0, 97950 for row 20.
    // The refresh then has to bring the new score in, and the asserts confirm the place.
    serverHooks().setScore(accountId(), 100'000 - 100 * ownRow - 50);
    press<Hub>(HomeTag::FriendsRefresh);
    settle();
    ASSERT_EQ(RankingManager::sharedRankingManager()->nUsers(), rowCount);
    ASSERT_EQ(RankingManager::sharedRankingManager()->getIndexOfMe(), ownRow);
    EXPECT_TRUE(canPress(HomeTag::RefuseGifts)) << "the list opens on the player's own row";

    ScrollList& rows = *list();
    // The initialiser makes ownRow a plain variable of the lambda, as not every compiler captures
    // a structured binding by reference. A failed ASSERT leaves only this lambda, so the other
    // rows are still visited.
    visitRows(rows, rowCount, [&, ownRow = ownRow](int row) {
        // Friends count from 1 and skip the player's row. With the player in row 20, row 19 is
        // Friend 20 and row 21 is Friend 21.
        const std::string name = row == ownRow ? RankingManager::sharedRankingManager()->getMe()->name
                                               : fmt::format("Friend {}", row < ownRow ? row + 1 : row);
        ASSERT_THAT(textsInRow(rows, row), testing::IsSupersetOf({name, std::to_string(row + 1)}));
        for (engine::Node* button : rows.getMenu()->getChildren()) {
            const ov::Record carried = button->getUserObject<engine::Dictionary>();
            if (carried && std::abs(button->getPositionY() - rows.anchorOf(row).y) < 20) {
                ASSERT_EQ(carried.text("name"), name);
            }
        }
    });
    // The bounds are the same for 41 rows and for 500: room for two buttons in each of 41 rows and
    // one more, 83 in all. Without recycling, 500 rows would go far beyond.
    EXPECT_LE(rows.getMenu()->getChildren().size(), 2 * 41 + 1u);
    EXPECT_LE(rows.getChildren().size(), 10 * 41u);
}

// The player sits first, in the middle and last, in lists of 41 and 500 rows. The generator names
// runs like 500Own250, as GoogleTest takes only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Sizes, FriendListTest,
                         testing::Values(ListCase{1, 0}, ListCase{41, 0}, ListCase{41, 20}, ListCase{41, 40},
                                         ListCase{500, 0}, ListCase{500, 250}, ListCase{500, 499}),
                         [](const auto& run) { return fmt::format("{}Own{}", run.param.rowCount, run.param.ownRow); });

TEST_F(HubTest, WordsTheTimeLeftInItsLargestUnit) {
    // Neighbouring values sit on both sides of a change of unit. The amount is rounded down: 86399
    // s are 23 h, though only one second short of a day.
    const std::pair<int, const char*> cases[] = {{86400, "1 d left"},   {86399, "23 h left"}, {3600, "1 h left"},
                                                 {3599, "59 min left"}, {60, "1 min left"},   {59, "59 s left"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(FriendsTab::resetTimeText(seconds), text);
}

TEST_F(HubTest, DrawsWhatItDoesNotKnowAsTheFirstOfItsKind) {
    const auto lookOf = [](std::string_view json) {
        const PlayerLook look = PlayerLook::of(support::treeOf(json).get());
        return std::array{look.character, look.skin, look.vehicle};
    };
    // A vehicle type of -1 is kept, while 27, one past the last, and a missing type become 0. An
    // unknown character takes its skin to 0 as well, though 2 would fit; an unknown skin leaves
    // the character alone. The inner parentheses keep the commas in the braces from splitting the
    // macro's arguments.
    EXPECT_EQ(lookOf(R"({"character_index": 1, "skin_index": 2, "vehicle_type": -1})"), (std::array{1, 2, -1}));
    EXPECT_EQ(lookOf(R"({"character_index": 9, "skin_index": 2, "vehicle_type": 27})"), (std::array{0, 0, 0}));
    EXPECT_EQ(lookOf(R"({"character_index": 1, "skin_index": 3, "vehicle_type": 26})"), (std::array{1, 0, 26}));
    EXPECT_EQ(lookOf(R"({"character_index": -1, "skin_index": -5})"), (std::array{0, 0, 0}));
}

TEST_F(HubTest, KeepsAnyNameWithinItsRow) {
    serverHooks().setRivals({{.name = "%s%n\nsecond line " + std::string(300, 'W'), .score = 2'000'000'000},
                             {.name = "一二三四五六七八九十一二三四五六七八九十", .score = 5, .dormant = true},
                             {.name = "Shy", .score = 4, .acceptsGifts = false}});
    openHub();
    for (engine::Node* node : list()->getChildren()) {
        if (dynamic_cast<engine::Label*>(node)) {
            EXPECT_LT(node->getBoundingBox().maxX(), list()->anchorOf(0).x + 88);
            EXPECT_LT(node->getBoundingBox().size.height, 20);
        }
    }
    press<Hub>(HomeTag::FriendRow);
    wait(0.5f);
    shot("names");
    press<Hub>(HomeTag::SendHammer);
    // The line break has become a space and the format marks stand as typed, so the name was not
    // used as a format.
    expectText("%s%n second line W");
    EXPECT_FALSE(expect<AlertLayer>()->getMessageLabel()->isOverflowing());
}

TEST_F(HubTest, FlipsTheCardOpenOverToAnotherFriendAndShut) {
    serverHooks().setRivals(friends(2));
    openHub();
    const auto touch = [&](HomeTag tag, int index) {
        press<Hub>(tag, index);
        wait(0.35f);
        const bool isCardUp = find<FlipUserInfoNode>()->getScaleX() == 1;
        EXPECT_EQ(find<HeroPanel>()->getScaleX(), isCardUp ? 0 : 1);
        return isCardUp;
    };
    const auto timesShown = [](const char* name) {
        return std::ranges::count_if(support::visibleTexts(), [&](auto& text) { return text.starts_with(name); });
    };
    EXPECT_FALSE(touch(HomeTag::FriendRow, 2)) << "the player's own row";
    EXPECT_TRUE(touch(HomeTag::FriendRow, 0));
    EXPECT_EQ(timesShown("Friend 1"), 2);
    EXPECT_TRUE(touch(HomeTag::FriendRow, 1));
    EXPECT_EQ(timesShown("Friend 2"), 2);
    EXPECT_FALSE(touch(HomeTag::FriendRow, 1));
    EXPECT_TRUE(touch(HomeTag::FriendRow, 1));

    // The own row is touched while the panel is still turning back.
    press<Hub>(HomeTag::Card);
    EXPECT_FALSE(touch(HomeTag::FriendRow, 2));
}

TEST_F(HubTest, ShowsAFriendWithoutARunAsTheFirstHeroineWithoutARide) {
    Hub* hub = openHub();
    const auto newcomer = support::treeOf(R"({"account_id": "77", "name": "Newcomer"})");
    hub->updateFlipNode(newcomer.get());
    wait(0.35f);
    EXPECT_TRUE(isTextVisible("Newcomer"));
    EXPECT_TRUE(isTextVisible("00000"));
    const auto shows = [](const std::string& picture) {
        // Sprites of one picture share the cached texture, so comparing pointers tells which
        // picture a node shows.
        const engine::Texture* texture = engine::TextureCache::instance().addImage(picture);
        return std::ranges::any_of(support::visibleNodes(), [&](engine::Node* node) {
            const auto* sprite = dynamic_cast<engine::Sprite*>(node);
            return sprite && sprite->getTexture() == texture;
        });
    };
    EXPECT_TRUE(shows(hub->formatted("userPanel.background.formatter", 0, 1)));
    // A player look without a vehicle type falls back to vehicle 0, so that picture in particular
    // must stay away; here the whole set is checked.
    for (int vehicle = 0; vehicle < ov::config().countForKey("vehicle"); ++vehicle)
        ASSERT_FALSE(shows(hub->formatted("userPanel.pet.formatter", vehicle))) << vehicle;
}

TEST_F(HubTest, GivesTheSendButtonBackOnlyAfterARefusal) {
    serverHooks().setRivals({{.name = "Ann", .score = 9}, {.name = "Doze", .score = 5, .dormant = true}});
    openHub();
    const auto send = [&](HomeTag tag) {
        press<Hub>(tag);
        answer(Button::Yes);
        settle();
    };
    // After each refusal the next send presses the same button again, which shows that it came
    // back.
    for (const auto& [code, text] : {std::pair{0, "got lost"}, {2, "a moment ago"}, {3, "takes no gifts"}}) {
        serverHooks().refuseRequests("send_hammer_to_friend", code);
        send(HomeTag::SendHammer);
        expectAlert(text);
    }
    // Here the hammer is sent and only the note is lost. The gift counts, so the button stays off,
    // and updateTab() must not switch it on again.
    serverHooks().dropRequests("platform/send_message");
    send(HomeTag::SendHammer);
    expectAlert("your note did not");
    EXPECT_FALSE(canPress(HomeTag::SendHammer));
    find<Hub>()->updateTab();
    EXPECT_FALSE(canPress(HomeTag::SendHammer));

    serverHooks().refuseRequests("send_hammer_to_friend", 100);
    send(HomeTag::Recall);
    expectAlert("signed out");
    expect<StartScene>();
}

TEST_F(HubTest, DisablesTheSendButtonOfARowThatWasRecycledDuringTheRequest) {
    serverHooks().setRivals(friends(99));
    openHub();
    list()->scrollToTop();
    const auto sendButtons = [] { return support::findButtons("ScrollList", int(HomeTag::SendHammer)); };
    const std::size_t countBefore = sendButtons().size();
    const ov::Record row = sendButtons().front()->getUserObject<engine::Dictionary>();
    press<Hub>(HomeTag::SendHammer);
    harness().holdJava(true);
    answer(Button::Yes);
    // The list moves away and the row loses its entry, then scrolling back gives it a new one. The
    // reply must reach the row as it is now, as the count of send buttons ends one lower.
    find<Hub>()->resetTab0RowsPosition(0);
    EXPECT_FALSE(RowLink::entryOf<Tab0RowEntry>(row));
    list()->scrollToTop();
    harness().holdJava(false);
    settle();
    EXPECT_EQ(sendButtons().size(), countBefore - 1);

    press<Hub>(HomeTag::ChallengesTab);
    wait(0.1f);
    EXPECT_FALSE(RowLink::entryOf<Tab0RowEntry>(row)) << "the cached row outlives its list";
}

TEST_F(HubTest, KeepsAListThatArrivesBeneathADialogStillUntilThatCloses) {
    openHub();
    harness().holdJava(true);
    press<Hub>(HomeTag::WorldTab);
    wait(0.3f);
    // back() opens the quit dialog while the ranking is still held, so the list arrives beneath it
    // and must wait for the No.
    back();
    harness().holdJava(false);
    settle();
    EXPECT_FALSE(listScrolls());
    answer(Button::No);
    EXPECT_TRUE(listScrolls());
}

TEST_F(HubTest, RefusesToAcceptGiftsWhileTheAccountBlocksMessages) {
    openHub();
    press<Hub>(HomeTag::RefuseGifts);
    expectAlert("no longer");
    // The block is set in the client's own copy of the user. AcceptGifts then stops before the
    // server, so the single request counted is the one that refused gifts.
    ov::Record(ov::OVSkarde::sharedSkarde()->getUser()).set("message_blocked", 1);
    press<Hub>(HomeTag::AcceptGifts);
    expectAlert("blocks messages");
    EXPECT_EQ(serverHooks().requestCount("set_is_gifting_allowed"), 1);
}

TEST_F(HubTest, SwitchesGiftsOffAndOnOnlyWhenTheServerAgrees) {
    openHub();
    serverHooks().dropRequests("set_is_gifting_allowed");
    press<Hub>(HomeTag::RefuseGifts);
    expectAlert("can't be reached");
    press<Hub>(HomeTag::RefuseGifts);
    expectAlert("no longer");
    EXPECT_FALSE(canPress(HomeTag::RefuseGifts));
    press<Hub>(HomeTag::AcceptGifts);
    expectAlert("hammers again");
    EXPECT_TRUE(canPress(HomeTag::RefuseGifts));
}

TEST_F(HubTest, StillWorksAfterARefusedFightAndADeclinedHammerOffer) {
    openHub();
    serverHooks().refuseRequests("start_stage", 2);
    press<Hub>(HomeTag::Fight);
    answer(Button::Ok);
    EXPECT_TRUE(listScrolls());

    // With no hammers left Fight leads to the offer instead. The count of start_stage stays at 1,
    // the refused one.
    data().setHammerNumber(0);
    press<Hub>(HomeTag::Fight);
    press<StageSceneBuyAlertLayer>(Button::No);
    EXPECT_TRUE(listScrolls());
    EXPECT_EQ(serverHooks().requestCount("start_stage"), 1);
    EXPECT_TRUE(isTextVisible("5:5"));
    shot("no-hammers");
}

TEST_F(HubTest, AListFilledWhileTheRunLoadsDoesNothing) {
    Hub* hub = openHub();
    harness().holdJava(true);
    press<Hub>(HomeTag::Fight);
    // The run's reply is held, so the hub is still waiting when the list is filled again. The tap
    // on a send button must open no dialog.
    hub->updateTab0WithoutReload();
    wait(0.5f);
    const auto buttons = support::findButtons("OVLayer", static_cast<int>(HomeTag::SendHammer));
    ASSERT_FALSE(buttons.empty());
    harness().tap(support::centerOf(*buttons.front()));
    EXPECT_EQ(support::findVisible("AlertLayer"), nullptr);
}

TEST_F(HubTest, IgnoresATouchRightAfterADialogAndQuitsOnlyOnYes) {
    Hub* hub = openHub();
    const engine::Point worldTab = hub->getPointForKey("left.tab.position[1]");
    back();
    answer(Button::No);
    // This touch comes straight after the dialog and is ignored, which leaves the tab pressable;
    // 0.2 s later the same touch selects it.
    harness().tap(worldTab);
    EXPECT_TRUE(canPress(HomeTag::WorldTab));
    wait(0.2f);
    harness().tap(worldTab);
    EXPECT_FALSE(canPress(HomeTag::WorldTab));

    back();
    answer(Button::Yes);
    EXPECT_TRUE(waitUntil(engine::host::hasEnded));
}

TEST_F(HubTest, LocksTheTabsWhileOneLoadsAndDropsARankingThatComesAfterAChange) {
    openHub();
    harness().holdJava(true);
    press<Hub>(HomeTag::WorldTab);
    // The world tab is still loading, so this press does nothing and the school button stays on
    // show.
    press<Hub>(HomeTag::ChallengesTab);
    EXPECT_TRUE(canPress(HomeTag::SchoolRank));
    shot("waiting");
    harness().holdJava(false);
    expectText("No. 13");

    harness().holdJava(true);
    press<Hub>(HomeTag::SchoolRank);
    // A reload within the open tab does not lock the tabs. The player moves on, and the ranking
    // that arrives later must not draw over the challenges.
    press<Hub>(HomeTag::ChallengesTab);
    harness().holdJava(false);
    settle();
    EXPECT_TRUE(canPress(HomeTag::ChallengeDetails));
    EXPECT_FALSE(isTextVisible("No. "));
}

TEST_F(HubTest, ShowsAFourFigureRankBesideThePhoto) {
    serverHooks().addPlayers(1200);
    openHub();
    press<Hub>(HomeTag::WorldTab);
    // The player is 13th without the 1200 added players and so 1213th with them.
    expectText("No. 1213");
    const ScrollList& rows = *list();
    const engine::Node* mark = nullptr;
    const engine::Node* photo = nullptr;
    for (const engine::Node* node : rows.getChildren()) {
        if (std::abs(node->getPositionY() - rows.anchorOf(30).y) > 20)
            continue;
        if (const auto* label = dynamic_cast<const engine::Label*>(node); label && label->getString() == "1213")
            mark = node;
        if (const auto* picture = dynamic_cast<const ProfilePhoto*>(node))
            photo = picture->getSprite();
    }
    ASSERT_TRUE(mark && photo);
    // The mark and the photo have different parents, so their edges are compared in world
    // coordinates.
    const float markRight = rows.convertToWorldSpace({mark->getBoundingBox().maxX(), 0}).x;
    EXPECT_LT(markRight, photo->getParent()->convertToWorldSpace(photo->getBoundingBox().origin).x);
    shot("low-rank");
}

TEST_F(HubTest, RefreshesTheRankingThatShowsAndSurvivesAClosedOne) {
    openHub();
    serverHooks().refuseRequests("get_global_best_score", 2);
    press<Hub>(HomeTag::WorldTab);
    expectText("still counting");
    press<Hub>(HomeTag::SchoolRank);
    press<Hub>(HomeTag::WorldRefresh);
    expectText("(Clover School)");
    shot("school");
    EXPECT_FALSE(isTextVisible("still counting"));
    EXPECT_EQ(serverHooks().requestCount("get_global_best_score"), 1);

    press<Hub>(HomeTag::FriendsTab);
    serverHooks().refuseRequests("get_global_best_score", 7);
    press<Hub>(HomeTag::WorldTab);
    expectAlert("something went wrong");
    expect<StartScene>();
}

TEST_F(HubTest, RecyclesTheRewardedChallengesBelowTheRunningOnes) {
    openHub({{"i.chal0.maxIndex", "19"},
             {"i.chal1.maxIndex", "12"},
             {"i.chal2.maxIndex", "11"},
             {"i.chal3.maxIndex", "10"}});
    press<Hub>(HomeTag::ChallengesTab);
    wait(0.1f);
    const ChallengeManager& challenges = *ChallengeManager::sharedChallengeManager();
    const int running = static_cast<int>(support::findButtons("ScrollList", int(HomeTag::ChallengeDetails)).size());
    const int rewarded = challenges.getNRewardedChallenge();
    ASSERT_GT(running, 0);
    // There must be more rewarded rows than the pool holds, or nothing would be recycled and the
    // test would prove nothing.
    ASSERT_GT(rewarded, HomePane::kPoolLimit);
    const std::size_t nodes = list()->getChildren().size();

    visitRows(*list(), running + rewarded, [&](int row) {
        // Running challenges come first, so their rows give a negative index here, get no entity
        // and are skipped.
        if (const ChallengeEntity* challenge = challenges.getRewardedEntity(row - running)) {
            const std::string description = ov::config().stdStringForKey("challenge[%d].[%d].description",
                                                                         challenge->challengeClass, challenge->index);
            ASSERT_THAT(textsInRow(*list(), row), testing::Contains(testing::StartsWith(description)));
        }
    });

    EXPECT_EQ(list()->getChildren().size(), nodes);

    list()->centerRow(running + 2);
    for (const int row : {0, 1}) {
        // The press takes the first Wear button. Once the title of row 0 is worn, that row shows
        // Remove instead, so the next press lands on row 1.
        press<Hub>(HomeTag::WearTitle);
        EXPECT_EQ(data().getChallengeTitleIndex(), challenges.getRewardedEntity(row)->titleIndex);
        EXPECT_EQ(support::findButtons("ScrollList", int(HomeTag::RemoveTitle)).size(), 1u);
    }
    shot("titles");
}

TEST_F(HubTest, OffersNoSkipOfADoneChallengeAndAnnouncesARisenBonus) {
    openHub({{"i.chal0.maxIndex", "5"}, {"i.chal1.maxIndex", "2"}, {"i.gemNumber", "500"}});
    ChallengeManager& challenges = *ChallengeManager::sharedChallengeManager();
    ASSERT_EQ(challenges.getChallengeScore(), 90);
    challenges.checkChallengeDone(challenges.getOnGoingChallenge(0), 1'000'000);
    press<Hub>(HomeTag::ChallengesTab);
    press<Hub>(HomeTag::ChallengeDetails);
    EXPECT_FALSE(expect<ChallengeTipLayer>()->getMenu()->getChildByTag(ChallengeTipLayer::Tag::Skip));
    shot("done");
    back();

    press<Hub>(HomeTag::CollectReward);
    expectAlert("rises to +1%");
    expectText("/ 220");
    press<Hub>(HomeTag::ChallengeBonus);
    expectAlert("now +1%");

    serverHooks().dropRequests("reward_challenge");
    press<Hub>(HomeTag::ChallengeDetails);
    wait(0.3f);
    shot("skip");
    press<ChallengeTipLayer>(ChallengeTipLayer::Tag::Skip);
    answer(Button::Yes);
    expectAlert("signed out");
    expect<StartScene>();
}

TEST_F(HubTest, ShowsTodaysNoticeOnceForTenSeconds) {
    Hub* hub = openHub();
    const std::string text = notice::waitingText();
    const ov::OVUserDefault& settings = *ov::OVUserDefault::sharedUserDefault();
    const int id = settings.getIntegerForKey("i.noticeId");
    ASSERT_FALSE(text.empty());
    expectText(text);
    shot("notice");
    wait(9.9f);
    EXPECT_TRUE(isTextVisible(text));
    wait(0.2f);
    EXPECT_FALSE(hub->getChildByTag(HomeTag::NoticeBar)->isVisible());

    const auto offer = [](int id, const std::string& date) {
        notice::offer(
            support::treeOf(fmt::format(R"({{"id": {}, "start_date": "{}", "content": "Hi"}})", id, date)).get());
        return notice::waitingText();
    };
    // The same id is refused, and so is a higher id with an old date; a higher id with the stored
    // date is taken.
    EXPECT_EQ(offer(id, settings.getStringForKey("s.noticeTime")), "");
    EXPECT_EQ(offer(id + 1, "2001-01-01"), "");
    EXPECT_EQ(offer(id + 1, settings.getStringForKey("s.noticeTime")), "Hi");

    // Leaving the hub while it shows keeps the notice for the next visit.
    expectText("Hi");
    press<Hub>(HomeTag::Shop);
    wait(11);
    EXPECT_EQ(notice::waitingText(), "Hi");
}

TEST_F(HubTest, TheTickerRunsAWaitingNoticeAcrossOnce) {
    NoticeLayer* ticker = show(NoticeLayer::sharedNotice());
    ov::OVUserDefault& settings = *ov::OVUserDefault::sharedUserDefault();
    settings.setStringForKey("s.noticeText", "Hear ye! The turnips are at the gate, and they look cross.");
    ticker->scrollText();
    EXPECT_FALSE(ticker->isVisible());

    settings.setIntegerForKey("i.newNotice", 1);
    ticker->scrollText();
    wait(5);
    EXPECT_TRUE(isTextVisible("Hear ye!"));
    shot("ticker");
    // The run ends within 6 s more and clears the flag, so the same text does not cross again.
    EXPECT_TRUE(waitUntil([&] { return !ticker->isVisible(); }, 6));
    EXPECT_EQ(settings.getIntegerForKey("i.newNotice"), 0);
}

} // namespace
