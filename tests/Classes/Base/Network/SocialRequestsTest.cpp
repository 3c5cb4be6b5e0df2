/*
 * Follows the ranking, mail, invitations and sign-in calendar through the cache that lies between
 * the game and the server. A typical test logs in, changes something, reads the cached list to see
 * that it was patched in place, and then forces a refresh or compares both sides to see that the
 * server agrees. listed() stores the list that a read delivers, and gotList() and rows() wait for
 * it and take it away, so each read has to be followed by one of them before the next.
 */
#include "Android/OVSkardeForAndroid.h"
#include "Base/Account/OVAccount.h"
#include "support/OnlineTest.h"

#include <fmt/format.h>

namespace {

using ov::Record;
using ov::ResultCode;
using enum ResultCode;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// The cached lists, friends, mail and the account's small affairs, against the real server.
class SocialRequestsTest : public OnlineTest {
protected:
    /// A callback for any read whose last result is a list.
    auto listed() {
        // The reads differ in how many values they deliver, but the list comes last in each. A
        // callback without any value would not compile.
        return [this](const auto&... results) { m_list = std::get<sizeof...(results) - 1>(std::tie(results...)); };
    }

    bool gotList() {
        settle();
        // Taking the list out leaves nothing behind, so a later read that fails cannot be mistaken
        // for a success.
        return std::exchange(m_list, nullptr) != nullptr;
    }

    std::vector<Record> rows() {
        settle();
        return Record::rowsOf(std::exchange(m_list, nullptr));
    }

    std::vector<Record> gifts(bool forceRefresh) {
        // Without forceRefresh the list may come from the cache, which is how the tests see
        // whether the game patched it.
        network().getGifts(owner(), listed(), forceRefresh);
        return rows();
    }

    void receive(const Record& gift) {
        // The creation time goes along because it identifies a gift that has no id, and it is part
        // of what is signed.
        network().receiveGift(gift.integer("sender_id"), gift.integer("receiver_id"), gift.text("created_at"),
                              gift.integer("gift_id"), owner(), done());
    }

    Record rowNamed(std::string_view name, bool forceRefresh = false) {
        network().getUsers(owner(), listed(), forceRefresh);
        for (const Record& row : rows())
            if (row.text("name") == name)
                return row;
        // An empty record stands for a name that is not in the ranking.
        return {};
    }

private:
    engine::Ref<engine::Array> m_list;
};

TEST_F(SocialRequestsTest, ListsAreServedForAnHourAndAFailureIsNotCached) {
    logIn();
    const struct {
        const char* request;
        std::function<void()> read;
    } reads[] = {
        {"get_users", [&] { network().getUsers(owner(), listed()); }},
        {"get_gifts", [&] { network().getGifts(owner(), listed()); }},
        {"get_invitations", [&] { network().getInvitations(owner(), listed()); }},
        {"get_global_best_score", [&] { network().getGlobalBestScore(owner(), listed()); }},
        {"platform/school_rank", [&] { network().getSchoolRank(owner(), listed()); }},
        {"platform/other_friends", [&] { network().getNotAppUsers(owner(), listed()); }},
    };
    for (const auto& [request, read] : reads) {
        SCOPED_TRACE(request);
        // Lets anything that earlier steps have cached run out, so that the first read below has
        // to ask the server.
        advanceClock(3600);
        // One request is refused. The second read asks again, which makes two requests, and would
        // not if the failure had been cached.
        serverHooks().refuseRequests(request, 100);
        read();
        EXPECT_FALSE(gotList());
        read();
        EXPECT_TRUE(gotList());
        EXPECT_EQ(serverHooks().requestCount(request), 2);

        // At 3590 seconds the list still comes from the cache. Ten more make 3600, and it counts
        // as expired exactly then.
        advanceClock(3590);
        read();
        EXPECT_TRUE(gotList());
        EXPECT_EQ(serverHooks().requestCount(request), 2);
        advanceClock(10);
        read();
        EXPECT_TRUE(gotList());
        EXPECT_EQ(serverHooks().requestCount(request), 3);
    }

    // Notices are the exception: two reads in a row make two requests.
    for (int i = 0; i < 2; ++i) {
        network().getNotice(owner(), listed());
        EXPECT_THAT(rows(), Not(IsEmpty()));
    }
    EXPECT_EQ(serverHooks().requestCount("notice"), 2);
}

TEST_F(SocialRequestsTest, HammersForFriendsAndTheGiftSwitchPatchTheRanking) {
    serverHooks().setRivals({{"Tilly", 10}, {.name = "Dozy", .dormant = true}});
    logIn();
    for (const auto& [name, isRecall] : {std::pair{"Tilly", false}, {"Dozy", true}}) {
        // The second hammer for the same friend is refused, and the cached row says 2 after either
        // answer.
        for (const ResultCode code : {Ok, Refused}) {
            network().sendHammerToFriend(rowNamed(name).integer("id"), isRecall, owner(), done());
            EXPECT_EQ(result(), code) << name;
            EXPECT_EQ(rowNamed(name).text("gift_code"), "2");
        }
        // The forced refresh asks the server, whose row must not offer the gift again either.
        EXPECT_NE(rowNamed(name, true).text("gift_code"), "1");
    }

    bool isSent = false;
    // Its answer is not waited for here; result() below lets both this message and the next
    // request finish before isSent is checked.
    ov::OVAccount::sharedAccount()->sendMessage(rowNamed("Dozy").text("account_id"), std::nullopt,
                                                ov::OVAccountSendMessageType::Resurrection, owner(),
                                                [&](bool ok) { isSent = ok; });
    network().setIsGiftingAllowed(false, owner(), done());
    EXPECT_EQ(result(), Ok);
    EXPECT_TRUE(isSent);
    // First the cached row, which the game has patched itself, then the one that the server sends.
    for (const bool forceRefresh : {false, true})
        EXPECT_EQ(rowNamed(ov::OVAccount::sharedAccount()->getName(), forceRefresh).text("is_gifting_allowed"), "0");
    expectInSyncWithServer();
}

TEST_F(SocialRequestsTest, MailIsTakenOneByOneOrAllAtOnceAndEventsStay) {
    logIn();
    // Each kind gets an amount of its own, 10 plus its number, so that a mixed-up kind shows: kind
    // 0 brings 10 and egg points, kind 8, bring 18.
    const auto sendEveryKind = [&] {
        for (int type = 0; type <= int(GiftType::EggPoint); ++type)
            serverHooks().sendMail(accountId(), type, 10 + type);
    };
    sendEveryKind();
    // The local list shrinks along with the mailbox. Each receipt must take one entry from the
    // cached list without a refresh, so it is one shorter than mail until pop_back() catches up.
    for (std::vector<Record> mail = gifts(true); !mail.empty(); mail.pop_back()) {
        receive(mail.back());
        EXPECT_EQ(result(), Ok);
        EXPECT_THAT(gifts(false), SizeIs(mail.size() - 1));
        expectInSyncWithServer();
    }
    EXPECT_EQ(data().getEggPoint(), 18);

    sendEveryKind();
    serverHooks().sendMail(accountId(), int(GiftType::Event), 1);
    // Fetched before everything is taken, and used afterwards to ask for a gift from the old list.
    const std::vector<Record> mail = gifts(true);
    std::vector<int> amounts;
    network().receiveAllGifts(owner(), [&](ResultCode, const ov::GiftAmounts& got) {
        amounts = {got.hammer,  got.gold,     got.gem,  got.goddess, got.combo,
                   got.phoenix, got.ejection, got.jump, got.eggPoint};
    });
    settle();
    // The amounts run on from 10 to 18 in the order of the kinds. The event's amount of 1 appears
    // nowhere.
    EXPECT_THAT(amounts, testing::ElementsAre(10, 11, 12, 13, 14, 15, 16, 17, 18));
    ASSERT_THAT(gifts(false), SizeIs(1));
    // Entries of the old list can no longer be taken one by one, and the refusal must leave both
    // sides in step.
    receive(mail.back());
    EXPECT_EQ(result(), Refused);
    expectInSyncWithServer();

    std::string picture;
    // For an event the amount is no quantity: it is the number under which its picture is looked
    // up.
    network().getEventInfo(gifts(false).at(0).integer("amount"), owner(),
                           [&](ResultCode, const std::string& image, const std::string&) { picture = image; });
    settle();
    EXPECT_THAT(picture, testing::StartsWith("http://"));
}

TEST_F(SocialRequestsTest, AfterTakingEverythingTheMailboxIsWhatTheServerHolds) {
    serverHooks().setGreetings(true);
    logIn();
    serverHooks().sendMail(accountId(), int(GiftType::Gem), 3);
    serverHooks().sendMail(accountId(), int(GiftType::Event), 1);
    // Reduces the mail to pairs of id and type, so that two lists can be compared entry by entry,
    // order included.
    const auto kinds = [](const std::vector<Record>& mail) {
        std::vector<std::pair<int, int>> kinds;
        for (const Record& gift : mail)
            kinds.emplace_back(gift.integer("gift_id"), gift.integer("type"));
        return kinds;
    };
    const std::vector<Record> before = gifts(true);
    ASSERT_TRUE(std::ranges::any_of(before, [](const Record& gift) { return gift.integer("type") == 100; }))
        << "the welcome gift, which holds an egg";

    network().receiveAllGifts(owner(), done());
    EXPECT_EQ(result(), Ok);
    const auto kept = kinds(gifts(false));
    EXPECT_THAT(kept, testing::Each(testing::Field(&std::pair<int, int>::second, int(GiftType::Event))));
    // Needed beside the check above, which an empty list would pass as well.
    EXPECT_THAT(kept, Not(IsEmpty()));
    // The left side is what the game kept for itself, the right side a fresh list from the server.
    EXPECT_EQ(kept, kinds(gifts(true)));
    expectInSyncWithServer();
}

TEST_F(SocialRequestsTest, AGiftWithoutAnIdIsKnownBySenderAndTime) {
    logIn();
    harness().holdJava(true);
    network().getGifts(owner(), {}, true);
    // Both gifts have the id -1 and the same sender and receiver, so the time is all that tells
    // them apart.
    answerLastRequest(R"({"gifts": [{"gift_id": -1, "sender_id": 4, "receiver_id": 9, "created_at": "early"},
                                    {"gift_id": -1, "sender_id": 4, "receiver_id": 9, "created_at": "late"}]})");
    network().receiveGift(4, 9, "late", -1, owner(), done());
    // Taking a gift is a write, so the reply needs the next revision; with another one the gift
    // would stay in the list.
    answerLastRequest(R"({"code": 1, "gift_type": 1, "revision": )" + std::to_string(data().getRevision() + 1) + "}");
    // Looks into the cache directly, as the Java side is held and no list can be fetched.
    const std::vector<Record> left = Record(network().getCachedResponse()).child("get_gifts").rows("gifts");
    ASSERT_THAT(left, SizeIs(1));
    EXPECT_EQ(left[0].text("created_at"), "early");
}

TEST_F(SocialRequestsTest, FriendsWithARankingRowCannotBeInvited) {
    serverHooks().setRivals({{"Tilly", 10}, {"Dozy", 20}});
    logIn();
    // The ids are read before the Java side is held, because rowNamed() may need an answer.
    const std::string players = fmt::format(R"({{"user_id": "{}"}}, {{"user_id": "{}"}})",
                                            rowNamed("Tilly").text("user_id"), rowNamed("Dozy").text("user_id"));
    harness().holdJava(true);
    std::vector<Record> invitable;
    network().getNotAppUsers(owner(), [&](engine::Array* list) { invitable = Record::rowsOf(list); });
    // Gives the platform's answer by hand, with three friends. The two who have a row in the
    // ranking are left out, and "new" remains.
    ov::OVSkardeForAndroid::sharedSkardeForAndroid()->getNotAppFriendsCallback(
        {.text = R"({"friends_info": [)" + players + R"(, {"user_id": "new"}]})", .value = 1});
    ASSERT_THAT(invitable, SizeIs(1));
    EXPECT_EQ(invitable[0].text("user_id"), "new");
}

TEST_F(SocialRequestsTest, InvitationsAreListedAndTheirPrizesArriveAtOnce) {
    logIn();
    network().getNotAppUsers(owner(), listed());
    const std::vector<Record> friends = rows();
    // The loop below takes one friend per round from this list, up to index 19.
    ASSERT_GE(friends.size(), 20u);
    for (int count = 1; count <= 20; ++count) {
        // The first ten invitations go out on one day and the other ten on the next.
        if (count == 11)
            advanceClock(24 * 3600);
        // Read in each round, since the jump of a day outlasts the hour for which the list is
        // kept.
        network().getInvitations(owner(), listed());
        ASSERT_TRUE(gotList());
        const std::string id = friends[count - 1].text("user_id");
        EXPECT_FALSE(network().getIsUserInvitedByAccountId(id));
        int total = 0;
        network().sendInvitation(id, owner(), [&](ResultCode, int sent, int, int) { total = sent; });
        settle();
        // The total is checked three ways: in the reply, in the cached count, and by the friend
        // now being known as invited.
        EXPECT_EQ(total, count);
        EXPECT_EQ(network().getTotalInvitationCount(), count);
        EXPECT_TRUE(network().getIsUserInvitedByAccountId(id));
    }
    // The vehicle and the skin are there without a new login, so the replies to the invitations
    // must have brought them.
    EXPECT_EQ(data().getVehicleType(0), 6);
    EXPECT_TRUE(data().getIsSkinAvailable(0, 6));
    expectInSyncWithServer();
}

TEST_F(SocialRequestsTest, SignInGiftCodeAndReviewBringMail) {
    serverHooks().setGreetings(true);
    logIn();
    std::vector<std::pair<int, bool>> days;
    // The calendar is read before each attempt. The day is open the first time and signed the
    // second, when signing again is refused.
    for (const ResultCode code : {Ok, Refused}) {
        network().getSigning(owner(), [&](int day, bool isSigned) { days.emplace_back(day, isSigned); });
        settle();
        network().sendSigning(owner(), done());
        EXPECT_EQ(result(), code);
    }
    EXPECT_THAT(days, testing::ElementsAre(testing::Pair(1, false), testing::Pair(1, true)));

    // The first value contains runs of eight, which unshortened would read as another field named
    // code with the value TURNIP. It has to arrive as one wrong code and be refused.
    for (const auto& [code, expected] : {std::pair{"x&&&&&&&&code========TURNIP", RefusedOther}, {"TURNIP", Ok}}) {
        network().requestFormData(network().getAPIUrl("giftpackage"), ov::Form{{"code", code}}.dictionary(),
                                  [this](engine::Dictionary* reply) { done()(Record(reply).code()); });
        EXPECT_EQ(result(), expected) << code;
    }

    for (int i = 0; i < 2; ++i) {
        network().tryReview(owner(), done());
        EXPECT_EQ(result(), Ok);
    }
    // The status does not go back: after Reviewed, an attempt to save Asked still ends in
    // Reviewed.
    for (const auto status : {UserDataReviewStatus::Reviewed, UserDataReviewStatus::Asked}) {
        data().setReviewStatus(status);
        network().saveReviewStatus();
        settle();
        EXPECT_EQ(data().getReviewStatus(), UserDataReviewStatus::Reviewed);
    }

    for (const Record& gift : gifts(true)) {
        // Events cannot be received, so they are passed over.
        if (GiftType{gift.integer("type")} == GiftType::Event)
            continue;
        receive(gift);
        EXPECT_EQ(result(), Ok);
        expectInSyncWithServer();
    }
    EXPECT_EQ(data().getMaxVehicleIndex(), 0) << "the welcome gift holds an egg";
}

// Only a missing reply stands for the first day of the calendar.
TEST_F(SocialRequestsTest, TheSignInDayIsTheServersWhenItAnswers) {
    logIn();
    harness().holdJava(true);
    // The empty reply gives day 1, not signed. A reply with a refusing code does count as an
    // answer, and without a number it gives day 0.
    const std::pair<std::string, std::pair<int, bool>> replies[] = {
        {"", {1, false}},
        {R"({"code": 100})", {0, false}},
        {R"({"code": 1, "num": 3, "signed": 1})", {3, true}},
    };
    for (const auto& [reply, expected] : replies) {
        // Empty until the callback runs, so a missing call cannot look like day 0.
        std::optional<std::pair<int, bool>> day;
        network().getSigning(owner(), [&](int number, bool isSigned) { day.emplace(number, isSigned); });
        answerLastRequest(reply);
        EXPECT_EQ(day, expected) << reply;
    }
}

TEST_F(SocialRequestsTest, LastWeeksRankingIsHandedOutOnceAndUntilItIsConfirmed) {
    logIn();
    serverHooks().setScore(accountId(), 3000);
    // A full week makes the score of 3000 part of last week's ranking.
    advanceClock(7 * 24 * 3600);
    // The second login gets the ranking again, because the first did not confirm it.
    for (int login = 0; login < 2; ++login) {
        ASSERT_EQ(connect(), "");
        const std::vector<Record> lastWeek = Record::rowsOf(network().getLastrank());
        ASSERT_THAT(lastWeek, Not(IsEmpty()));
        EXPECT_NE(lastWeek[0].text("name"), "");
        // Reading it takes it away: within one login it is handed out once.
        EXPECT_EQ(network().getLastrank(), nullptr);
    }
    network().confirmWeek();
    // The confirmation has no callback, so it must have reached the server before the next login
    // asks.
    settle();
    ASSERT_EQ(connect(), "");
    EXPECT_EQ(network().getLastrank(), nullptr);
}

} // namespace
