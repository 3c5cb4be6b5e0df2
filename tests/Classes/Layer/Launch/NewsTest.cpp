// The dialogs that a login may bring: the event page, the sign-in and last week's ranking.

#include "Base/Core/OVBool.h"
#include "Base/Device/OVSpinner.h"
#include "Layer/Common/AlertLayer.h"
#include "Layer/Launch/EventLayer.h"
#include "Layer/Launch/LastrankLayer.h"
#include "Layer/Launch/SigningLayer.h"
#include "engine/render/TextureCache.h"
#include "support/OnlineTest.h"
#include "support/Trees.h"

#include <fmt/format.h>

namespace {

using support::IsAt;

/// The middles of the visible sprites that show a picture.
std::vector<engine::Point> placesOf(const char* picture) {
    // Sprites are matched by texture, which relies on the cache giving the same texture for a name
    // each time. The order is that of the scene's visible nodes, and ElementsAre below depends on
    // it.
    std::vector<engine::Point> places;
    for (engine::Node* node : support::visibleNodes())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(node))
            if (sprite->getTexture() == engine::TextureCache::instance().addImage(picture))
                places.push_back(support::centerOf(*sprite));
    return places;
}

class EventLayerTest : public OnlineTest {
protected:
    static constexpr const char* kLink = "https://quenfall.example/news";

    void open(bool hideDelete, const char* link) {
        m_result = nullptr;
        // Such a poster is not on the server, so the page has to keep its placeholder.
        EventLayer::create(hideDelete, network().getAPIUrl("no/such/poster.png"), link)
            ->show([this](engine::Object* result) { m_result = result; });
        step();
    }

    static int registered() { return ov::OVObjectManager::sharedObjectManager()->getObjects()->count(); }

    // Null until the page closes; then true_() after a confirmed Delete or false_() after back. It
    // is compared by address with those shared objects, and open() clears it so that one page's
    // answer can't pass for the next one's.
    engine::Object* m_result = nullptr;
};

TEST_F(EventLayerTest, KeepsItsPlaceholderOpensItsLinkAndAsksBeforeDeleting) {
    open(false, kLink);
    wait(0.1f);
    settle();
    EXPECT_EQ(placesOf("event-placeholder.png").size(), 1u);
    shot("all-buttons");

    press<EventLayer>(EventLayer::Tag::More);
    EXPECT_THAT(harness().getDevice().openedUrls, testing::ElementsAre(kLink));
    press<EventLayer>(EventLayer::Tag::Delete);
    // Back closes the question alone: there is no result yet, and Delete can be pressed again.
    back();
    EXPECT_EQ(m_result, nullptr);
    press<EventLayer>(EventLayer::Tag::Delete);
    press<AlertLayer>(AlertLayer::Button::Yes);
    EXPECT_EQ(m_result, ov::OVBool::true_());
}

TEST_F(EventLayerTest, ShowsOnlyTheButtonsItNeedsAndLeavesThingsAsTheyWere) {
    // Calls up the network before the count, so that whatever it registers is not taken for
    // something the page left behind.
    network();
    const int before = registered();
    // With replies held back, both pages are left while their poster is still on the way.
    harness().holdJava(true);
    showSpinner();

    open(true, kLink);
    EXPECT_THAT(placesOf("event-more.png"), testing::ElementsAre(IsAt(350, 28)));
    EXPECT_THAT(placesOf("event-delete.png"), testing::IsEmpty());
    back();
    open(true, "x");
    EXPECT_THAT(placesOf("event-more.png"), testing::IsEmpty());
    wait(0.1f);
    back();
    step();

    EXPECT_EQ(m_result, ov::OVBool::false_());
    EXPECT_TRUE(ov::OVSpinner::sharedSpinner()->isVisible());
    EXPECT_EQ(registered(), before);
}

class SigningLayerTest : public OnlineTest {};

TEST_F(SigningLayerTest, TicksTheDaysBehindThePlayer) {
    for (int day = -1; day <= SigningLayer::kDayCount + 1; ++day) {
        SCOPED_TRACE(day);
        // Days outside 1 to kDayCount count as day 1: -1, 0 and kDayCount + 1 show no tick, while
        // day 6 shows 5.
        const int shown = day < 1 || day > SigningLayer::kDayCount ? 1 : day;
        show(SigningLayer::create(day));
        const std::vector<engine::Point> ticks = placesOf("signing-checked.png");
        EXPECT_EQ(std::ssize(ticks), shown - 1);
        if (day == 6) {
            // The days run in rows from the top, 60 units apart: the first four ticks share a row
            // and the fifth starts the next one at the left.
            EXPECT_THAT(ticks, testing::ElementsAre(IsAt(90, 302), IsAt(150, 302), IsAt(210, 302), IsAt(270, 302),
                                                    IsAt(90, 242)));
        }
        if (day == 12 || day == 20)
            shot(fmt::format("day-{}", day));
    }
}

TEST_F(SigningLayerTest, PromisesTheAmountsThatTheServerSends) {
    const std::map<std::string, std::string> names{{"gold", "金币"},
                                                   {"hammer", "锤子"},
                                                   {"phoenixProtect", "凤凰护盾"},
                                                   {"emergencyJump", "三段跳"},
                                                   {"maxComboItem", "C++能量"},
                                                   {"emergencyEjection", "紧急逃生椅"},
                                                   {"goddessBless", "女神祝福"},
                                                   {"normalEgg", "普通龙蛋"},
                                                   {"goldEgg", "黄金龙蛋"}};
    for (int day = 0; day < SigningLayer::kDayCount; ++day) {
        // The added line end closes the last reward too. With it in the pattern, an amount of 1
        // cannot match the start of 10.
        const std::string text = std::string(SigningLayer::txt[day]) + '\n';
        int lines = 0;
        for (const auto& [key, name] : names) {
            if (!ov::config().hasKey("economy.signIn[%d].%s", day, key))
                continue;
            const int amount = ov::config().intForKey("economy.signIn[%d].%s", day, key);
            EXPECT_THAT(text, testing::HasSubstr(fmt::format("{} * {}\n", name, amount)));
            ++lines;
        }
        // There must be as many lines as rewards found: the text may not promise something that
        // the configuration lacks.
        EXPECT_EQ(std::ranges::count(text, '\n'), lines) << text;
    }
}

TEST_F(SigningLayerTest, SendsOnceAndTakesAlreadySignedAsSuccess) {
    logIn();
    serverHooks().refuseRequests("send_signing", 2);
    SigningLayer::create(SigningLayer::kDayCount)->show();
    press<SigningLayer>(SigningLayer::kSignInTag);
    // A further tap right after the press; the count of one request below shows that it sends
    // nothing more.
    tap(370, 30);
    expectText("签到成功");
    EXPECT_FALSE(expect<AlertLayer>()->getMessageLabel()->isOverflowing()) << "the longest of the rewards";
    shot("signed");
    back();
    expectGone<SigningLayer>();
    EXPECT_EQ(serverHooks().requestCount("send_signing"), 1);
    EXPECT_TRUE(network().isConnected());
}

class LastrankLayerTest : public OnlineTest {
protected:
    void SetUp() override {
        // The base sets up first, since logging in needs it, and open() needs the login for
        // accountId().
        OnlineTest::SetUp();
        logIn();
    }

    /// Friend 2 takes no mail, and friend 3 has a name that is far too long.
    void open(int count, int ownRow, int ownScore) {
        // Row 0 is the best: with 5 rows the scores fall from 5000 to 1000, and the ids rise from
        // 1002. The row at ownRow gets the player's id and ownScore instead; -1 matches no row and
        // leaves the player out.
        auto* rows = engine::Array::create();
        for (int index = 0; index < count; ++index) {
            const ov::Record row = ov::Record::create();
            row.set("account_id", index == ownRow ? accountId() : std::to_string(1002 + index));
            row.set("name", index == 3 ? "%s%n 公主\nof a Thousand and One Vegetable Patches"
                                       : fmt::format("Friend {}.", index));
            row.set("prev_week_score", index == ownRow ? ownScore : (count - index) * 1000);
            row.set("is_gifting_allowed", index != 2);
            rows->add(row.dictionary());
        }
        LastrankLayer::create(rows)->show();
        step();
    }

    ScrollList* list() { return find<LastrankLayer>()->getChildByTag<ScrollList>(LastrankLayer::Tag::List); }

    /// The ids of the friends in view to whom the player can brag.
    static std::vector<int> braggable() {
        std::vector<int> ids;
        for (const engine::MenuItem* button : support::findButtons("LastrankLayer", int(LastrankLayer::Tag::Send)))
            ids.push_back(ov::Record(button->getUserObject<engine::Dictionary>()).integer("account_id"));
        return ids;
    }
};

TEST_F(LastrankLayerTest, AnnouncesThePrizeThatTheServerSends) {
    for (const int players : {1, 9, 10, 19, 20, 500}) {
        int league = 0;
        // Takes the first league whose minimum is met. The loop relies on a last league that a
        // single player can reach, for it has no other end.
        while (players < ov::config().intForKey("economy.weekly[%d].minRows", league))
            ++league;
        for (int rank = 1; rank <= 3; ++rank)
            EXPECT_TRUE(ov::config().hasKey("economy.weekly[%d].rewards[%d].%s", league, rank - 1,
                                            LastrankLayer::prizeOf(rank, players)))
                << rank << " of " << players;
    }

    // Third place brings a prize and fourth does not. First place with a score of 0 brings none
    // either, nor does being absent from the list.
    const struct {
        int count, ownRow, ownScore;
        bool hasPrize;
    } cases[] = {{5, 2, 10, true}, {15, 3, 10, false}, {1, 0, 0, false}, {3, -1, 0, false}, {0, -1, 0, false}};
    for (const auto& [count, ownRow, ownScore, hasPrize] : cases) {
        open(count, ownRow, ownScore);
        EXPECT_EQ(support::isTextVisible("Your prize"), hasPrize) << count;
        // The prize lies over the ranking, so it takes a back of its own before the one that
        // closes the page.
        if (hasPrize)
            back();
        if (count == 1)
            shot("alone");
        back();
        expectGone<LastrankLayer>();
    }
}

TEST_F(LastrankLayerTest, ABragStaysWithItsFriendWhileRowsAreRecycled) {
    // The own score equals what row 250 would have had, (500 - 250) * 1000, so the order holds.
    // The list opens around that row, where 1251 is a neighbour and 1252 is missing because the
    // player's id took its place.
    open(500, 250, 250'000);
    expectText("Friend 250.");
    EXPECT_THAT(braggable(), testing::AllOf(testing::Contains(1251), testing::Not(testing::Contains(1252))));
    const std::size_t nodes = list()->getChildren().size();

    list()->scrollToTop();
    press<LastrankLayer>(LastrankLayer::Tag::Send, 1);
    press<AlertLayer>(AlertLayer::Button::Yes);
    expectText("Your brag");
    back();
    shot("top");

    // Row 41 now has the entry that row 1 had.
    list()->centerRow(41);
    EXPECT_THAT(braggable(), testing::IsSupersetOf({1042, 1043, 1044}));
    // Position 0 is the far end of the list, where the last friend stands.
    list()->scrollTo(0);
    expectText("Friend 499.");
    list()->scrollToTop();
    // 1003 has had its brag and 1004 takes no mail, so both stay away even after the rows were
    // reused.
    EXPECT_THAT(braggable(), testing::ElementsAre(1002, 1005, 1006, 1007));
    EXPECT_EQ(list()->getChildren().size(), nodes);
}

struct ListCase {
    int rowCount;
    int ownRow;
};

class LastrankListTest : public LastrankLayerTest, public testing::WithParamInterface<ListCase> {
protected:
    /// The texts of the list that lie in a row's band, and to whom its buttons there brag.
    static std::vector<std::string> textsInRow(const ScrollList& list, int row) {
        std::vector<std::string> texts;
        const auto isInRow = [&](const engine::Node* node) {
            // A row's nodes need not lie exactly on its anchor, so those less than 20 units above
            // or below it count as the row.
            return node->isVisible() && std::abs(node->getPositionY() - list.anchorOf(row).y) < 20;
        };
        for (engine::Node* node : list.getChildren()) {
            if (!isInRow(node))
                continue;
            // Trims the spaces at the end. A text of spaces alone becomes empty, since npos + 1 is
            // 0.
            if (const auto* label = dynamic_cast<engine::Label*>(node))
                texts.push_back(label->getString().substr(0, label->getString().find_last_not_of(' ') + 1));
            else if (const auto* number = dynamic_cast<engine::BitmapLabel*>(node))
                texts.push_back(number->getString());
        }
        for (engine::Node* button : list.getMenu()->getChildren())
            if (const ov::Record carried = button->getUserObject<engine::Dictionary>(); carried && isInRow(button))
                texts.push_back("to " + carried.text("account_id"));
        return texts;
    }
};

TEST_P(LastrankListTest, ShowsEachRowItsOwnFriendFromAPoolThatDoesNotGrow) {
    const auto [rowCount, ownRow] = GetParam();
    open(rowCount, ownRow, 0);
    ScrollList& rows = *list();
    const std::size_t nodes = rows.getChildren().size();
    EXPECT_LE(nodes, 6 * 41u + 1) << "six nodes an entry, and the menu";

    const auto expectRow = [&, ownRow = ownRow, rowCount = rowCount](int row) {
        const bool isOwn = row == ownRow;
        const std::string id = isOwn ? accountId() : std::to_string(1002 + row);
        // The long name is cut, so only its start is compared, in which the line break has become
        // a space.
        const testing::Matcher<std::string> name =
            row == 3 ? testing::Matcher<std::string>(testing::StartsWith("%s%n 公主 of"))
                     : testing::Matcher<std::string>(fmt::format("Friend {}.", row));
        std::vector<testing::Matcher<std::string>> texts{isOwn ? "-" : std::to_string(row + 1), name,
                                                         isOwn ? "0" : std::to_string((rowCount - row) * 1000)};
        if (isOwn || row != 2)
            texts.emplace_back("to " + id);
        ASSERT_THAT(textsInRow(rows, row), testing::UnorderedElementsAreArray(texts)) << "row " << row;
    };
    // Checked before the first scroll: the list must open with the player's own row filled in.
    if (ownRow >= 0)
        expectRow(ownRow);
    for (int step = 0; step < 2 * rowCount; ++step) {
        // Goes down and back up: with 41 rows, steps 40 and 41 both give row 40, and step 81 gives
        // row 0. No rows means no steps.
        const int row = step < rowCount ? step : 2 * rowCount - 1 - step;
        rows.centerRow(row);
        expectRow(row);
    }
    EXPECT_EQ(rows.getChildren().size(), nodes);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LastrankListTest,
                         testing::Values(ListCase{0, -1}, ListCase{1, 0}, ListCase{41, 0}, ListCase{41, 20},
                                         ListCase{41, 40}, ListCase{500, 0}, ListCase{500, 250}, ListCase{500, 499}),
                         [](const auto& run) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so a missing row is written "None" rather than -1, as in
                             // "0OwnNone" beside "41Own20".
                             return fmt::format("{}Own{}", run.param.rowCount,
                                                run.param.ownRow < 0 ? "None" : std::to_string(run.param.ownRow));
                         });

} // namespace
