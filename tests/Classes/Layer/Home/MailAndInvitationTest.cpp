/*
 * Drives the mailbox and the invitation page through the home hub, with the server's answers
 * arranged beforehand through its hooks. A test queues mail or friends, presses the hub's button,
 * and reads rows, labels and opacities out of the live scene tree. The hub has to be open before
 * mail is sent, because openWith() makes it count the messages, while the list of friends is set
 * before the hub opens. One test builds messages straight from JSON, without a scene.
 */
#include "HubTest.h"

#include "Layer/Invitation/InvitationLayer.h"
#include "Layer/Launch/EventLayer.h"
#include "Layer/Mail/MailLayer.h"
#include "support/Trees.h"

namespace {

class MailboxTest : public HubTest {
protected:
    // Goes out in the place of the amount when the mail is an event; the other types get 3, which
    // is the 3 in "Gems +3" below.
    static constexpr int kEventId = 2;

    /// Mails a message of each type, and opens the mailbox.
    MailLayer* openWith(std::initializer_list<GiftType> types) {
        // The clock moves before the mails and again before the opening, so that they fall
        // strictly between the last visit to the mailbox and this one.
        advanceClock(5);
        for (const GiftType type : types)
            serverHooks().sendMail(accountId(), int(type), type == GiftType::Event ? kEventId : 3);
        // The hub must count its mail again, and that takes a reply, hence the wait before the
        // badge is read.
        find<Hub>()->updateMailMessageNumber(true);
        settle();
        EXPECT_TRUE(find<HeroPanel>()->getChildByTag(HomeTag::MailBadge)->isVisible());
        advanceClock(5);
        press<Hub>(HomeTag::Mail);
        settle();
        return expect<MailLayer>();
    }

    std::size_t rowCount() {
        return find<MailLayer>()->getChildByTag<ScrollList>(MailLayer::Tag::List)->getMenu()->getChildren().size();
    }
};

TEST_F(MailboxTest, OpensOnTheFilterThatHasTheNews) {
    openHub();
    EXPECT_EQ(openWith({GiftType::Event})->getFilter(), MailLayer::Filter::Events);
    back();
    EXPECT_EQ(openWith({GiftType::Gem, GiftType::Gold})->getFilter(), MailLayer::Filter::Gifts);
    EXPECT_EQ(rowCount(), 2u);
    back();
    // Mails pile up over the visits: one event, then two gifts, then a gift and an event. That
    // makes 1 + 2 + 2 = 5 rows under All, and 2 under Events.
    EXPECT_EQ(openWith({GiftType::Gem, GiftType::Event})->getFilter(), MailLayer::Filter::All);
    EXPECT_EQ(rowCount(), 5u);
    press<MailLayer>(MailLayer::Tag::Events);
    EXPECT_EQ(rowCount(), 2u);
    back();
    settle();
    EXPECT_FALSE(find<HeroPanel>()->getChildByTag(HomeTag::MailBadge)->isVisible());
}

TEST_F(MailboxTest, KeepsAGiftThatWasRefusedAndAnEventThatWasOnlyRead) {
    openHub({{"i.gemNumber", "0"}});
    openWith({GiftType::Gem, GiftType::Event});
    press<MailLayer>(MailLayer::Tag::Gifts);
    serverHooks().refuseRequests("receive_gift", 2);
    press<MailLayer>(MailLayer::Tag::Take);
    expectAlert("can't be taken");
    // The same button works again because the refused gift kept its row.
    press<MailLayer>(MailLayer::Tag::Take);
    expectAlert("Gems +3");
    EXPECT_EQ(data().gemNumber(), 3);
    // The event is still in the mailbox, but the Gifts filter hides it and so has nothing to show.
    EXPECT_TRUE(find<MailLayer>()->getChildByTag(MailLayer::Tag::NoMessage)->isVisible());

    press<MailLayer>(MailLayer::Tag::All);
    press<MailLayer>(MailLayer::Tag::Take);
    press<EventLayer>(EventLayer::Tag::Ok);
    // Ok only closed the event, so its row is still there to be opened again; it goes after Delete
    // and a Yes.
    press<MailLayer>(MailLayer::Tag::Take);
    press<EventLayer>(EventLayer::Tag::Delete);
    answer(MessageBox::Button::Yes);
    settle();
    EXPECT_EQ(rowCount(), 0u);
    shot("empty");
}

TEST_F(MailboxTest, KeepsAnyMessageWithinItsRowAndAfterALostReload) {
    openHub();
    std::string wide;
    for (int count = 0; count < 150; ++count)
        wide += "公";
    // Three ways to burst a row: format marks before an unbroken run of letters, six short lines,
    // and 150 wide characters without a space.
    for (const std::string& message : {"%s%n%d " + std::string(400, 'W'), std::string("一\n二\n三\n四\n五\n六"), wide})
        serverHooks().sendMail(accountId(), int(GiftType::Gold), 5, message);
    find<Hub>()->updateMailMessageNumber(true);
    settle();
    press<Hub>(HomeTag::Mail);
    settle();
    expectText("%s%n%d WWW");
    const MailLayer* mailbox = find<MailLayer>();
    const float boxHeight = mailbox->getSizeForKey("message.content.size").height;
    for (engine::Node* node : mailbox->getChildByTag<ScrollList>(MailLayer::Tag::List)->getChildren()) {
        if (const auto* label = dynamic_cast<engine::Label*>(node)) {
            EXPECT_LE(label->getBoundingBox().size.height, boxHeight) << label->getString();
            EXPECT_FALSE(label->isOverflowing()) << label->getString();
        }
    }
    shot("long");

    serverHooks().dropRequests("get_gifts");
    press<MailLayer>(MailLayer::Tag::Refresh);
    settle();
    EXPECT_FALSE(mailbox->getChildByTag(MailLayer::Tag::NoMessage)->isVisible()) << "a lost reload leaves the mail";
    EXPECT_EQ(rowCount(), 3u);
}

TEST_F(MailboxTest, WordsAgesSendersAndReceipts) {
    const auto message = [](const std::string& json) { return MailMessage(support::treeOf(json).get()); };
    // Whole units are cut, not rounded, and a limit belongs to the smaller unit: 301 / 60 gives 5
    // min, 86400 s is still 24 h, and 86401 s is 1 d. A negative age counts as new.
    const std::pair<int, const char*> ages[] = {{-9, "Just now"},     {300, "Just now"},   {301, "5 min ago"},
                                                {3600, "60 min ago"}, {86400, "24 h ago"}, {86401, "1 d ago"}};
    for (const auto& [seconds, text] : ages)
        EXPECT_EQ(message(fmt::format(R"({{"elapsed_seconds": {}}})", seconds)).ageText(), text);

    EXPECT_EQ(message(R"({"type": 1, "amount": 5, "sender": {"id": 1}})").text(),
              "The Royal Post sent you a gift:\nGold +5");
    EXPECT_EQ(message(R"({"type": 107, "amount": 1, "sender": {"id": 8}})").text(), "?? sent you a gift:\n签到奖励 +1");
    EXPECT_EQ(message(R"({"type": 1, "message": "100%s"})").text(), "100%s");
    EXPECT_EQ(message(R"({"type": 42})").pictureType(), GiftType::Event);
    EXPECT_EQ(MailMessage::receiptText(GiftType{107}, 1), "恭喜您成功领取7天签到奖励。");
    EXPECT_EQ(MailMessage::receiptText(GiftType::FirstEntry, 1), "恭喜您成功领取首次进入游戏奖励。");
    // Beside a text in Chinese, a picture says it in English.
    for (const auto& [type, section] : {std::pair{GiftType{107}, "mailTakenSignIn"},
                                        {GiftType::FirstEntry, "mailTakenWelcome"},
                                        {GiftType{121}, ""},
                                        {GiftType::Gem, ""}}) {
        EXPECT_EQ(MailMessage::receiptSection(type), section);
        // An empty section means that there is no picture; a named one must have its background in
        // the configuration.
        EXPECT_TRUE(*section == 0 || ov::config().hasKey("layer.%s.background.image", section));
    }
}

class InvitationTest : public HubTest {
protected:
    using Tag = InvitationLayer::Tag;

    ScrollList* openPage() {
        press<Hub>(HomeTag::Invite);
        settle();
        return expect<InvitationLayer>()->getChildByTag<ScrollList>(Tag::Body);
    }

    /// Scrolls through the list; the friends that can be invited, in order.
    static std::vector<std::string> namesOnOffer(ScrollList& list, int count) {
        std::vector<std::string> names;
        for (int index = 0; index < count; ++index) {
            list.centerRow(index);
            // Buttons are reused, so a row's own is the one exactly at its anchor. An invited
            // friend has none that is both visible and enabled and adds no name, which makes the
            // result shorter than count.
            for (engine::Node* node : list.getMenu()->getChildren())
                if (auto* button = dynamic_cast<engine::MenuItem*>(node);
                    button->isVisible() && button->isEnabled() && button->getPosition() == list.anchorOf(index))
                    names.push_back(ov::Record(button->getUserObject<engine::Dictionary>()).text("nickname"));
        }
        return names;
    }

    int warningOpacity() { return find<InvitationLayer>()->getChildByTag(Tag::Warning)->getOpacity(); }
};

TEST_F(InvitationTest, CutsALongListByTheInvitedFirstAndWarnsAtItsEnd) {
    serverHooks().setInvitees(friends(510));
    openHub();
    openPage();
    for (int count = 0; count < 3; ++count) {
        press<InvitationLayer>(Tag::Friend);
        answer(MessageBox::Button::Yes);
        expectAlert("Invitation sent!");
    }
    back();

    ScrollList* page = openPage();
    EXPECT_EQ(warningOpacity(), 0);
    // Three of the 510 are invited and leave the list first; the other 507 are cut at 500, so
    // Friends 4 to 503 remain. Asking for 510 rows shows that nothing follows the last.
    const std::vector<std::string> names = namesOnOffer(*page, 510);
    ASSERT_EQ(names.size(), 500u);
    for (int index = 0; index < 500; ++index)
        ASSERT_EQ(names[index], fmt::format("Friend {}", index + 4));
    EXPECT_EQ(page->getMenu()->getChildren().size(), 40u);
    EXPECT_EQ(warningOpacity(), 255);
    shot("full");
    wait(1.6f);
    EXPECT_EQ(warningOpacity(), 0);
}

TEST_F(InvitationTest, KeepsMarksAndGapsWithTheirFriendsWhileScrolling) {
    serverHooks().setInvitees(friends(99));
    openHub();
    ScrollList* page = openPage();
    press<InvitationLayer>(Tag::Friend, 1);
    answer(MessageBox::Button::Yes);
    expectAlert("Invitation sent!");
    // The page is already open, so it must look at the reply again as it scrolls: entry 60,
    // counted from 0, is Friend 61, who is no longer offered without a picture address.
    network()
        .getCachedResponse()
        ->get<engine::Array>("get_not_app_users")
        ->get<engine::Dictionary>(60)
        ->remove("profile_image_url");

    for (int pass = 0; pass < 2; ++pass)
        EXPECT_THAT(
            namesOnOffer(*page, 99),
            testing::AllOf(testing::SizeIs(97), testing::Each(testing::Not(testing::AnyOf("Friend 2", "Friend 61")))));
    EXPECT_EQ(warningOpacity(), 0);
}

class InvitationListTest : public InvitationTest, public testing::WithParamInterface<int> {};

TEST_P(InvitationListTest, ShowsEachFriendOnceFromAPoolThatDoesNotGrow) {
    const int count = GetParam();
    serverHooks().setInvitees(friends(count));
    openHub();
    ScrollList* page = openPage();
    const std::size_t nodes = page->getChildren().size();
    std::vector<std::string> everyone;
    for (int number = 1; number <= count; ++number)
        everyone.push_back(fmt::format("Friend {}", number));
    // Down to the end, and back up by a jump to the top.
    for (int pass = 0; pass < 2; ++pass)
        EXPECT_EQ(namesOnOffer(*page, count), everyone);
    // A pool of 40 buttons serves longer lists: 1 friend needs 1, while 41 and 500 both get 40.
    // Adding 0u makes the result unsigned like size().
    EXPECT_EQ(page->getMenu()->getChildren().size(), std::min(count, 40) + 0u);
    EXPECT_EQ(page->getChildren().size(), nodes);
}

INSTANTIATE_TEST_SUITE_P(Sizes, InvitationListTest, testing::Values(1, 41, 500));

TEST_F(InvitationTest, ShowsAnEmptyListThatCanBeDraggedAndLeft) {
    serverHooks().setInvitees({});
    openHub();
    ScrollList* page = openPage();
    drag({240, 120}, {240, 240});
    EXPECT_TRUE(page->getMenu()->getChildren().empty());
    shot("empty");
    back();
    expect<Hub>();
}

} // namespace
