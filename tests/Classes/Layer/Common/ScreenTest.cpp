/*
 * Tests the shared screen tools through the friends dialog: input, recycled rows, grids, photos,
 * server replies, mail counting and names from outside. The fixture opens the dialog and keeps
 * only a weak reference, so a test can tell when the screen has really gone. Taps use window
 * coordinates that follow from the dialog's layout, so changing that layout means working out
 * these numbers again. The mail and name tests need no dialog and use the plain game fixture.
 */
#include "FriendsDialog.h"

#include "Base/App/LabelEffects.h"
#include "Base/Core/Requester.h"
#include "Base/Network/OVNetwork.h"
#include "Base/Util/Files.h"
#include "DataManager/UserData.h"
#include "Layer/Common/AlertLayer.h"
#include "Layer/Common/NewMail.h"
#include "Layer/Common/OutsideText.h"
#include "engine/core/Diagnostics.h"
#include "engine/files/Files.h"
#include "support/GameTest.h"

namespace {

using ov::ResultCode;
using support::IsAt;
using testing::ElementsAre;
using Tag = FriendsDialog::Tag;

class ScreenTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        m_dialog = FriendsDialog::create();
        m_dialog->show();
        step();
    }

    // Gives null for a row that has no entry at the moment.
    FriendsDialog::Entry* entryOf(int row) { return m_dialog->list->entryOf<FriendsDialog::Entry>(row); }
    engine::Node* decoration(Tag tag) { return m_dialog->getChildByTag(tag); }

    engine::WeakRef<FriendsDialog> m_dialog;
};

TEST_F(ScreenTest, TakesNoInputWhileTheSpinnerShows) {
    showSpinner();
    // The first point is the close button and the second the button of row 0. The viewport spans x
    // 180 to 380 and y 85 to 235, so that button sits at x 280 + 52 = 332 and y 235 - 21 = 214.
    // Row 1 is 42 lower, at 172.
    tap(402, 248);
    tap(332, 214);
    back();
    ASSERT_TRUE(m_dialog);
    EXPECT_THAT(m_dialog->chosenRows, ElementsAre());

    hideSpinner();
    tap(332, 214);
    tap(332, 172);
    // Each row appears once, so the tap made under the spinner was dropped and not kept for later.
    EXPECT_THAT(m_dialog->chosenRows, ElementsAre(0, 1));
    back();
    step();
    EXPECT_FALSE(m_dialog);
}

TEST_F(ScreenTest, RecycledRowsStandWhereTheyBelongAndAnswerForTheirNewRow) {
    EXPECT_FALSE(decoration(Tag::TopShadow)->isVisible());
    EXPECT_THAT(decoration(Tag::ScrollBar)->getPosition(), IsAt(389, 223));

    m_dialog->list->centerRow(70);
    EXPECT_EQ(entryOf(0), nullptr);
    // Row 70 is centred in the viewport, at y 85 + 75 = 160, and the photo is 80 left of x 280.
    EXPECT_THAT(support::centerOf(*entryOf(70)->photo), IsAt(200, 160));
    // The trailing space comes from the label; resetEntry sets the text without one.
    EXPECT_EQ(entryOf(70)->name->getString(), "Friend 70 ");
    tap(332, 160);
    // Aims at row 68, whose centre at y 244 is above the viewport's top edge at 235. Its button
    // exists but must not respond there.
    tap(332, 160 + 2 * 42);
    EXPECT_THAT(m_dialog->chosenRows, ElementsAre(70)) << "the second row is outside the viewport";

    m_dialog->list->centerRow(97);
    drag({332, 100}, {332, 230});
    // Gives the list time to settle at its end, where the last row rests on the viewport's bottom
    // edge: 85 + 21 = 106.
    wait(0.3f);
    EXPECT_THAT(support::centerOf(*entryOf(99)->button), IsAt(332, 106));
    EXPECT_THAT(decoration(Tag::ScrollBar)->getPosition(), IsAt(389, 97));
    EXPECT_TRUE(decoration(Tag::TopShadow)->isVisible());
    EXPECT_FALSE(decoration(Tag::BottomShadow)->isVisible());
    // One button for each entry, so this is the recycling limit and not the row count.
    EXPECT_EQ(m_dialog->list->getMenu()->getChildren().size(), 30u);
}

TEST_F(ScreenTest, AGridFillsLineByLineAndAShortListStaysAtItsTop) {
    // The columns stand 50 either side of the centre, at x 150 and 250. The first line is at y 260
    // - 5 - 20 = 235 and the second at 195. Index 1 is therefore the right end of the first line,
    // and index 2 starts the second.
    ScrollList* grid = m_dialog->addList(Tag::List, {.viewport = {100, 60, 200, 200},
                                                     .rowCount = 3,
                                                     .rowHeight = 40,
                                                     .offset = {-50, 0},
                                                     .padding = 5,
                                                     .columns = 2,
                                                     .columnDistance = 100});
    // Must not scroll: two lines of 40 with their padding are shorter than the 200 high viewport.
    grid->centerRow(2);
    EXPECT_THAT(grid->convertToWorldSpace(grid->anchorOf(1)), IsAt(250, 235));
    EXPECT_THAT(grid->convertToWorldSpace(grid->anchorOf(2)), IsAt(150, 195));
}

TEST_F(ScreenTest, AMissingKeyIsNamed) {
    // The key exists but has only an offset and an anchor point, so the image and the position are
    // each reported by full name.
    m_dialog->addSprite("user.name");
    EXPECT_THAT(takeProblems(),
                ElementsAre(testing::HasSubstr("user.name.image"), testing::HasSubstr("user.name.position")));
}

TEST_F(ScreenTest, PhotosKeepTheirWidthAndWaitOnlyForTheirLatestDownload) {
    const engine::Files& files = engine::Files::instance();
    // Puts a picture where account 7's downloaded photo would be stored, so the load below finds
    // it without an address.
    std::filesystem::copy_file(files.fullPath("rays.png"), files.getWritablePath() + ov::accountPhotoFileName("7"));
    ProfilePhoto* photo = entryOf(0)->photo;
    const engine::Texture* fallback = photo->getSprite()->getTexture();
    photo->loadAccountProfilePhoto("7");
    EXPECT_NE(photo->getSprite()->getTexture(), fallback);
    // The width comes from the layout's photo size, whatever the size of the loaded picture.
    EXPECT_FLOAT_EQ(photo->getSprite()->getBoundingBox().size.width, 34);

    photo->loadAccountProfilePhoto("8", "http://127.0.0.1:1/8.jpg");
    // Taken between the two loads, so it belongs to the request for account 8. Asking for account
    // 9 must end it, or a late answer could put the wrong face on the row.
    const ov::Requester earlier(photo->getSprite());
    photo->loadAccountProfilePhoto("9", "http://127.0.0.1:1/9.jpg");
    const engine::WeakRef<engine::Sprite> latest = photo->getSprite();
    EXPECT_FALSE(earlier.isLive());
    EXPECT_TRUE(ov::Requester(latest).isLive());

    m_dialog->hide();
    wait(0.1f);
    EXPECT_FALSE(latest) << "the registry lets go when the screen goes";
    settle();
}

TEST_F(ScreenTest, EachResultCodeHasItsAlertAndItsWayOut) {
    struct Case {
        ResultCode code;
        std::string message;
        std::string ending;
    };
    const std::string disconnect = ov::text("message.disconnect");
    std::string ending;
    // Records the return to the start in place of leaving the game, so both ways out can be read
    // from one string.
    setReturnToStart([&] { ending += "start"; });
    const ReplyOptions options{.refused = "Sold out", .onStay = [&] { ending += "stay"; }};

    // The refusal text given in the options is used for Refused alone; Failed and RefusedOther
    // show the disconnect message in spite of it. A bare number such as 42 is handled like
    // RefusedOther.
    for (const Case& expected : {Case{ResultCode::Failed, disconnect, "stay"},
                                 {ResultCode::Refused, "Sold out", "stay"},
                                 {ResultCode::RefusedOther, disconnect, "start"},
                                 {ResultCode(42), disconnect, "start"},
                                 {ResultCode::LoginRequired, ov::text("message.loginRequired"), "start"}}) {
        ending.clear();
        showSpinner();
        EXPECT_FALSE(acceptReply(expected.code, options));
        EXPECT_EQ(expect<AlertLayer>()->getMessageLabel()->getString(), expected.message);
        // Neither way out may run before the player has pressed Ok.
        EXPECT_EQ(ending, "");
        press<AlertLayer>(AlertLayer::Button::Ok);
        EXPECT_EQ(ending, expected.ending);
    }
    showSpinner();
    EXPECT_TRUE(acceptReply(ResultCode::Ok));
    // The dialog takes no input while the spinner shows, so this press also checks that an
    // accepted reply ends the spinner.
    press<FriendsDialog>(Tag::Choose);
}

using NewMailTest = GameTest;

TEST_F(NewMailTest, CountsWhatArrivedAfterTheMailboxWasOpened) {
    const auto reply =
        support::treeOf(R"({"gifts": [{"elapsed_seconds": 99}, {"elapsed_seconds": 100}, {"elapsed_seconds": -500}]})");
    const auto* gifts = reply->get<engine::Array>("gifts");
    UserData* player = UserData::sharedUserData();
    player->setIsGuestMode(false);
    ov::OVNetwork::sharedNetwork()->getCachedAt()->setText("get_gifts", "1000");
    // With the reply cached at 1000, the gifts arrived at 901 and 900, and the negative age counts
    // as zero, which gives 1000. Only later arrivals are new: opening at 900 leaves 901 and 1000,
    // so 2, and opening at 1000 leaves none.
    for (const auto& [openedAt, count] : {std::pair{0, 3}, {900, 2}, {1000, 0}}) {
        player->setMailboxOpenedAt(openedAt);
        EXPECT_EQ(countNewMail(gifts), count) << openedAt;
    }
    EXPECT_EQ(countNewMail(nullptr), 0);
}

using OutsideTextTest = GameTest;

TEST_F(OutsideTextTest, KeepsANameToOneLineOfWholeCharacters) {
    auto* label = ov::OVLabelTTF::create("", ov::boldFont(), 12);
    // Strips the spaces a label adds at the end. For a text of spaces alone the search gives npos,
    // and npos + 1 wraps to 0, so the result is empty.
    const auto shown = [label] { return label->getString().substr(0, label->getString().find_last_not_of(' ') + 1); };
    // The cut that keeps a label's picture small falls inside the three bytes of the first "公".
    const std::string name = std::string(255, 'i') + "公主\n%s%n";
    // The huge width rules out shortening to fit, so only the cut by length is at work here.
    app::func::setOneLine(label, name, 1e6f);
    EXPECT_EQ(shown(), std::string(255, 'i') + "…");
    app::func::setOneLine(label, name, 60);
    // The ellipsis counts towards the width, so the text is cut far enough to leave room for it.
    EXPECT_LE(label->getContentSize().width, 60);
    EXPECT_TRUE(shown().ends_with("i…"));
    // The line break turns into a space, and the percent signs stay as typed: an outside name must
    // not be read as a format.
    app::func::setOneLine(label, "公主\n%s%n", 1000);
    EXPECT_EQ(shown(), "公主 %s%n");

    EXPECT_EQ(shortName("公主\t%s"), "公主 %s");
    // Up to 24 characters are kept before the ellipsis, however wide they are.
    EXPECT_EQ(shortName(std::string(30, 'W')), std::string(24, 'W') + "…");
    EXPECT_TRUE(engine::diagnostics::misses().empty());
}

} // namespace
