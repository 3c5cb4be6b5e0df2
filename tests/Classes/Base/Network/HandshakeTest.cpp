/*
 * Drives the way from a cold start to a working login and back out again: the version check, the
 * three replies that a connect needs, the merging of the state that the last of them brings, and
 * the end of a login by logout or deletion. Most tests talk to the test server and bend it through
 * serverHooks(). Where a reply must be malformed, connectWith() holds the Java side and feeds the
 * replies by hand, in the order token, authentication, whole state. An empty message from a
 * connect stands for success.
 */
#include "Base/Account/OVAccount.h"
#include "Base/Config/OVConfig.h"
#include "Base/Network/Protocol.h"
#include "Base/Util/Time.h"
#include "Layer/Common/AlertLayer.h"
#include "support/OnlineTest.h"

#include <fmt/format.h>

namespace {

using ov::ResultCode;
using ov::VersionStatus;
using testing::HasSubstr;

// The last character depends on the 63 before it: isValidToken() takes this string but refuses the
// same 63 characters followed by "F".
const std::string kGoodToken = std::string(63, 'T') + "E";

class HandshakeTest : public OnlineTest {
protected:
    void checkVersion() {
        // A test checks the version several times, so the answer of the check before must not pass
        // for this one.
        status.reset();
        network().checkVersion(nullptr, [this](VersionStatus answer, const std::string& address) {
            status = answer;
            url = address;
        });
        // The answer arrives by callback. While a notice is on the screen, status is still empty
        // after this.
        settle();
    }

    /// Connects to a server that gives these replies.
    std::string connectWith(const std::vector<std::string>& replies) {
        // With the Java side held, the replies given below are the ones that the connect sees. It
        // stays held after the return.
        harness().holdJava(true);
        // Tells a callback that never ran from a success, which leaves an empty message.
        std::string failure = "no answer";
        network().connect(owner(), [&](bool, const std::string& message) { failure = message; });
        for (const std::string& reply : replies)
            answerLastRequest(reply);
        return failure;
    }

    std::optional<VersionStatus> status;
    std::string url;
};

// The digests were worked out apart from this code, from the description in docs/protocol.md.
TEST_F(HandshakeTest, ChecksumTokenTestAndProofMatchIndependentValues) {
    // Signing changes the form in place: "b" goes because its value is empty, and the old "c"
    // gives way to the checksum, so that just "a" and "c" are left.
    const ov::Form plain{{"c", "old"}, {"b", ""}, {"a", 1}};
    ov::protocol::sign(*plain.dictionary(), "buy_gold", "4711", "token");
    EXPECT_THAT(plain.dictionary()->keys(), testing::ElementsAre("a", "c"));
    EXPECT_EQ(plain.dictionary()->text("c"), "1930929d1a465dec6693848eb052310c");

    // Covers what a checksum can easily get wrong: a number of two digits, text outside ASCII,
    // spaces and an "&".
    const ov::Form wide{{"gold_index", 12}, {"name", "萝卜 & co"}};
    ov::protocol::sign(*wide.dictionary(), "buy_gold", "4711", "token");
    EXPECT_EQ(wide.dictionary()->text("c"), "59c1ecef26b9b3203d8d2e4bd57a08ce");

    EXPECT_EQ(ov::protocol::loginProof("token", "device-1", "nonce"),
              "7d0531d73883527940ea768de160da94e62687b992c791ab58a7c18ddd8cd62d");
    EXPECT_TRUE(ov::protocol::isValidToken(kGoodToken));
    EXPECT_FALSE(ov::protocol::isValidToken(std::string(63, 'T') + "F"));
    EXPECT_FALSE(ov::protocol::isValidToken(kGoodToken + "A")) << "the right sum, but too long";
    EXPECT_THAT(ov::protocol::makeNonce(), testing::MatchesRegex("[A-Za-z0-9]{64}"));
}

TEST_F(HandshakeTest, TheVersionCheckShowsNoticesBeforeItAnswers) {
    // The launch may have sent an "open" of its own, so the count is compared with this one and
    // not with a fixed number.
    const int launches = serverHooks().requestCount("open");
    network().open();
    checkVersion();
    EXPECT_EQ(status, VersionStatus::Ok);
    EXPECT_GT(serverHooks().requestCount("open"), launches);

    // The drop holds for one request: the next check gets its answer again.
    serverHooks().dropRequests("check_version");
    checkVersion();
    EXPECT_EQ(status, VersionStatus::NoConnection);

    serverHooks().setMinimumVersion("99.0");
    checkVersion();
    EXPECT_EQ(status, VersionStatus::Outdated);
    EXPECT_EQ(url, ov::config().stdStringForKey("server.downloadUrl"));

    // An empty maintenance message makes the game show a text of its own, which contains "tidied
    // up".
    for (const auto& [message, shown] : {std::pair{"Back at noon", "Back at noon"}, {"", "tidied up"}}) {
        serverHooks().setMaintenance(true, message);
        checkVersion();
        expectText(shown);
        // The answer is held back while the notice is open, and comes once Ok has closed it.
        EXPECT_EQ(status, std::nullopt);
        press<AlertLayer>(AlertLayer::Button::Ok);
        expectGone<AlertLayer>();
        EXPECT_EQ(status, VersionStatus::Maintenance);
    }

    // With the third argument of setMaintenance() true, a page is opened in place of the alert.
    // The opener keeps the page's closing callback, so the test decides when the page closes.
    std::function<void()> closePage;
    ov::OVNetwork::setMaintenancePageOpener([&](const std::string&, auto closed) { closePage = closed; });
    serverHooks().setMaintenance(true, "", true);
    checkVersion();
    // The page must be open and the answer still outstanding. Calling an empty closePage below
    // would throw.
    ASSERT_TRUE(closePage && !status);
    closePage();
    EXPECT_EQ(status, VersionStatus::Maintenance);
}

TEST_F(HandshakeTest, ALoginBringsTheWholeStateAndTheNews) {
    serverHooks().setGreetings(true);
    logIn({{"i.gold", "4321"}, {"i.character0.level", "7"}});
    EXPECT_TRUE(network().isConnected());
    EXPECT_GE(data().gold(), 4321);
    EXPECT_EQ(data().level(), 7);
    EXPECT_NE(data().getEventUrl(), "");
    // The first login has no daily gift. It is there after the clock has moved on by a day, 24 *
    // 3600 = 86400 seconds, and the game has connected again.
    EXPECT_EQ(data().getDailyGift(), nullptr);
    EXPECT_NE(data().getResurrectionAccountMessage(), "");
    EXPECT_EQ(ov::Record(network().getUserByAccountId(accountId())).text("name"),
              ov::OVAccount::sharedAccount()->getName());

    advanceClock(24 * 3600);
    ASSERT_EQ(connect(), "");
    EXPECT_GT(ov::Record(data().getDailyGift()).integer("dailyGiftAmount"), 0);
    expectInSyncWithServer();
}

TEST_F(HandshakeTest, EveryBrokenStepFailsTheConnectAndNamesItself) {
    // Starting from a working login shows that a failed connect also ends the connection that was
    // there before.
    logIn();
    // Doubled braces are fmt's escape for single ones, so this becomes an object whose "token" is
    // the good token.
    const std::string token = fmt::format(R"({{"token": "{}"}})", kGoodToken);
    const std::string ok = R"({"code": 1})";
    // Each list holds the good replies up to the broken step, then the broken one. With {token,
    // "{}"} the token is accepted and the authentication fails, as it has no code. The code "01"
    // is refused, though the text "1" is accepted in the test of the merged state.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"[]"}, "null for request_token"},
        {{R"({"token": "short"})"}, "invalid token"},
        {{R"({"token": {}})"}, "invalid token"},
        {{token, ""}, "null for authenticate"},
        {{token, "{}"}, "result null"},
        {{token, R"({"code": "01"})"}, "result wrong value"},
        {{token, ok, "<html>"}, "null for get_all"},
        {{token, ok, R"({"code": 100})"}, "null for get_all"},
        {{token, ok, R"({"code": 1, "user_data": []})"}, "null for get_all"},
    };
    for (const auto& [replies, step] : cases) {
        EXPECT_THAT(connectWith(replies), HasSubstr(step));
        EXPECT_FALSE(network().isConnected()) << step;
    }
}

TEST_F(HandshakeTest, TheWholeStateIsMergedWithTheFriendsAndMovedToTheDevicesClock) {
    logIn();
    // Record is a handle on the friend's own dictionary, so the flag set here is seen by the merge
    // later. at(0) throws if there are no friends.
    const ov::Record blocked =
        ov::Record::rowsOf(ov::OVSkarde::sharedSkarde()->fresh<engine::Array>("getAppFriends")).at(0);
    blocked.set("message_blocked", 1);
    // Good entries are mixed with ones of the wrong type. The users are a number, a stranger, the
    // blocked friend and the player; just the last two may reach the ranking.
    const std::string state = fmt::format(R"({{
        "timestamp": 1000, "user_data": {{"i.hammerNumber": 4, "s.hammerNumber.updatedAt": "900", "i.gold": []}},
        "users": [7, {{"account_id": "stranger"}}, {{"account_id": "{}", "gift_code": 1}}, {{"account_id": "{}"}}],
        "gifts": "none", "latest_max_skin_index": [0, 99, {{}}],
        "invisible_skin_list": [{{"character_index": 0, "skin_index": 2}}, 5]}})",
                                          blocked.text("user_id"), accountId());

    ASSERT_EQ(connectWith({fmt::format(R"({{"token": "{}"}})", kGoodToken), R"({"code": "1"})", state}), "");
    // On the server's clock the hammers changed at 900 and the reply was made at 1000, so 100
    // seconds ago. The same age is kept on the device's clock.
    EXPECT_EQ(data().getStringForKey("s.hammerNumber.updatedAt"), std::to_string(ov::getUtcSeconds() - 100));
    EXPECT_TRUE(data().getIsNewSkinAlarmNeeded());
    EXPECT_TRUE(data().getIsSkinInvisible(0, 2));
    EXPECT_EQ(network().getLastrank(), nullptr);

    std::vector<ov::Record> rows;
    network().getUsers(owner(), [&](int, engine::Array* users) { rows = ov::Record::rowsOf(users); });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text("name"), blocked.text("nickname"));
    // The reply says 1, but the row shows 0, since this friend blocks messages.
    EXPECT_EQ(rows[0].text("gift_code"), "0");
    EXPECT_EQ(rows[1].text("user_id"), accountId());
}

TEST_F(HandshakeTest, NothingIsSentOrAppliedUnderALoginThatHasEnded) {
    logIn({{"i.gemNumber", "100"}});
    // Writes go out one at a time: the first purchase is on its way, the second waits for it.
    network().buyGold(0, owner(), done());
    network().buyGold(0, owner(), done());
    data().reset(false);
    network().removeCachedData();
    // Both callbacks still run, each with a failure, and the reply of the purchase that had left
    // adds no gold.
    EXPECT_EQ(result(), ResultCode::Failed);
    EXPECT_EQ(result(), ResultCode::Failed);
    EXPECT_EQ(serverHooks().requestCount("buy_gold"), 1) << "the one that had left already";
    EXPECT_EQ(data().gold(), 0);

    ASSERT_EQ(connect(), "");
    ov::OVAccount::sharedAccount()->logout(owner(), {});
    settle();
    EXPECT_FALSE(ov::OVAccount::sharedAccount()->isLoggedIn());
    const int requests = serverHooks().requestCount("");
    network().saveChallenges(owner(), done());
    // This call and the next take no callback, so the server's count of requests has to show that
    // nothing was sent.
    network().setSkardeScore(5);
    network().confirmWeek();
    EXPECT_EQ(result(), ResultCode::Failed);
    EXPECT_EQ(serverHooks().requestCount(""), requests);
}

TEST_F(HandshakeTest, UnregisteringDeletesTheAccountOnBothSides) {
    logIn({{"i.gold", "900"}});
    data().setMusicVolume(0);
    // The platform is asked first. Without its answer the game's own server is not asked at all,
    // and the login goes on.
    serverHooks().dropRequests("platform/unregister");
    network().unregister(owner(), done());
    EXPECT_EQ(result(), ResultCode::Failed);
    EXPECT_EQ(serverHooks().requestCount("unregister"), 0);
    EXPECT_TRUE(network().isConnected());

    network().unregister(owner(), done());
    EXPECT_EQ(result(), ResultCode::Ok);
    EXPECT_THAT(serverHooks().players(), testing::IsEmpty());
    EXPECT_FALSE(network().isConnected());
    EXPECT_TRUE(network().getCachedResponse()->empty());
    EXPECT_EQ(data().gold(), 0);
    EXPECT_EQ(data().musicVolume(), 1);

    logIn();
    // A revision left over from the deleted account would not fit the new one, and the save would
    // fail.
    network().saveChallenges(owner(), done());
    EXPECT_EQ(result(), ResultCode::Ok) << "the new account does not inherit the old revision";
}

} // namespace
