/*
 * Drives the two dialogs in which a player enjoys passing friends: the one that animates the
 * change of rank and the list of friends to brag to. rank() builds a ranking in the fixture's own
 * RankingManager, a dialog is opened on a reference to it, and the tests then read the visible
 * texts or the flags that the dialogs change in those same rows. The reference is good until the
 * next call of rank(), which resets the manager.
 */
#include "Base/Account/OVAccount.h"
#include "Layer/Common/AlertLayer.h"
#include "Layer/Result/ProudLayer.h"
#include "Layer/Result/StageSceneRankingChangeLayer.h"
#include "support/OnlineTest.h"

#include <fmt/format.h>

using testing::ElementsAre;

namespace {

class BraggingTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        logIn();
    }

    /// The server's own rivals, with the player's row where the score is kOwnScore.
    const RankingManager::Rows& rank(const std::vector<int>& scores) {
        m_ranking.reset();
        // The index counts the player's row too, so friend ids can skip a number: in {90000,
        // 52340, 100} the friends are 1002 and 1004. The long name goes to index 1, unless that
        // row is the player's.
        for (int i = 0; const int score : scores) {
            const bool isOwn = score == kOwnScore;
            m_ranking.addRanking(score,
                                 isOwn    ? "Me"
                                 : i == 1 ? "Maximiliana Featherstonehaugh III"
                                          : fmt::format("Friend {}", i),
                                 isOwn ? accountId() : std::to_string(1002 + i), true);
            ++i;
        }
        return m_ranking.getRankingArray();
    }

    /// The texts on screen that are no longer than a rank.
    static std::vector<std::string> ranks() {
        std::vector<std::string> texts = support::visibleTexts();
        // The length is in bytes. A score of 0 would pass for a rank and is taken out by name,
        // while the dash of a row without a rank stays in.
        std::erase_if(texts, [](const std::string& text) { return text.size() > 2 || text == "0"; });
        return texts;
    }

    static constexpr int kOwnScore = 52340;
    RankingManager m_ranking;
};

TEST_F(BraggingTest, ThePlayerPassesTheFriendBeforeTheButtonsCome) {
    using Dialog = StageSceneRankingChangeLayer;
    const auto& ranking = rank({90000, 48100, 30000, kOwnScore});
    EXPECT_EQ(Dialog::create(ranking, -1, 1, false), nullptr);

    Dialog::create(ranking, 3, 1, true)->show();
    wait(0.4f);
    // The friend holds rank 2, which is index 1, and the player has only a dash. Once the player
    // has passed, the same two labels read 3 and 2.
    EXPECT_THAT(ranks(), ElementsAre("2", "-"));
    shot("before");
    wait(1.4f);
    EXPECT_THAT(ranks(), ElementsAre("3", "2"));
    // About 1.8 seconds in, neither the back key nor a touch may close the dialog; its buttons
    // work from about two seconds on.
    back();
    tap(302, 38);
    ASSERT_NE(find<Dialog>(), nullptr);
    wait(0.2f);
    shot("after");

    press<Dialog>(Dialog::Tag::Brag);
    press<ProudLayer>(ProudLayer::Tag::Brag);
    expectText("52340");
    back();
    expect<ProudLayer>();
    back();
    expect<Dialog>();
    back();
    expectGone<Dialog>();
}

TEST_F(BraggingTest, FriendsRankAroundThePlayersScore) {
    // The score handed to open() counts, not the 52340 in the player's row. At 60000 the player
    // ties with the second friend and wins the tie, so the friends rank 1, 3 and 4; with 52340
    // they would rank 1, 2 and 4. A friend with no points gets a dash.
    ProudLayer::open(rank({90000, 60000, kOwnScore, 100, 0}), 60000);
    EXPECT_THAT(ranks(), ElementsAre("1", "3", "4", "-"));
}

TEST_F(BraggingTest, EachRefusalTurnsToTheNextTextAndAFriendHearsOneBrag) {
    const auto& ranking = rank({90000, 48100, kOwnScore, 30000, 20000, 900, 0});
    ProudLayer::open(ranking, kOwnScore);
    // There are three texts, so the fourth press shows the first one again. Refusing sends
    // nothing.
    for (const char* words : {"Catch me", "Make way", "flattened", "Catch me"}) {
        press<ProudLayer>(ProudLayer::Tag::Brag);
        expectText(words);
        press<AlertLayer>(AlertLayer::Button::No);
    }
    EXPECT_EQ(serverHooks().requestCount("platform/send_message"), 0);

    press<ProudLayer>(ProudLayer::Tag::Brag);
    expectText(ov::OVAccount::sharedAccount()->getName());
    shot("confirm");
    press<AlertLayer>(AlertLayer::Button::Yes);
    expectText("on its way");
    press<AlertLayer>(AlertLayer::Button::Ok);
    EXPECT_FALSE(ranking[0]->isGiftingAllowed);
    shot("list");

    serverHooks().dropRequests("platform/send_message");
    press<ProudLayer>(ProudLayer::Tag::Brag);
    press<AlertLayer>(AlertLayer::Button::Yes);
    expectText("could not be sent");
    // A message that fails clears the friend's flag just as a delivered one does.
    EXPECT_FALSE(ranking[1]->isGiftingAllowed) << "the first button that still works was the second friend's";
}

// None of the 45 scores equals kOwnScore, so every row is a friend's and list rows match ranking
// indices. Row 0 has been used up before the scroll, which would show if a recycled row kept its
// old button state or friend.
TEST_F(BraggingTest, ARecycledRowHasItsOwnFriendsButton) {
    std::vector<int> scores;
    for (int i = 0; i < 45; ++i)
        scores.push_back(9000 - 100 * i);
    const auto& ranking = rank(scores);
    ProudLayer::open(ranking, kOwnScore);
    press<ProudLayer>(ProudLayer::Tag::Brag);
    press<AlertLayer>(AlertLayer::Button::Yes);
    press<AlertLayer>(AlertLayer::Button::Ok);

    expect<ProudLayer>()->getChildByTag<ScrollList>(ProudLayer::Tag::List)->centerRow(32);
    shot("scrolled");
    // A friend scrolled out of view must let go of its row, or two friends would share one.
    EXPECT_EQ(ranking[0]->boundRow.get(), nullptr);
    const auto buttons = support::findButtons("ProudLayer", static_cast<int>(ProudLayer::Tag::Brag));
    EXPECT_TRUE(std::ranges::any_of(
        buttons, [&](engine::MenuItem* button) { return button->getUserObject() == ranking[30].get(); }));
}

} // namespace
