/*
 * Checks the C++ side of the calls that go out to Java and come back: the request ring, the
 * platform account and the store. After holdJava(true) a test plays the Java side itself and hands
 * answers to callRequestLambda(), loginCallback() or getSchoolRankCallback(); elsewhere settle()
 * lets the pending answers arrive. The bridges are shared singletons, so a test asks for the slot
 * index it is about to use instead of assuming one.
 */
#include "Android/OVNetworkForAndroid.h"
#include "Android/OVSkardeForAndroid.h"
#include "Android/OVStoreKitForAndroid.h"
#include "Base/Account/OVAccount.h"
#include "support/OnlineTest.h"

#include <utility>

namespace {

using Transport = ov::OVNetworkForAndroid;
using Kind = Transport::ReplyKind;

class OnlineBridgesTest : public OnlineTest {
protected:
    static Transport& transport() { return *Transport::sharedNetworkForAndroid(); }
};

TEST(FormBodyTest, JoinsFieldsAndLetsNoValueHoldASeparator) {
    const auto body = [](const ov::Form& form) { return Transport::formBody(form.dictionary()); };
    EXPECT_EQ(Transport::formBody(nullptr), "");
    EXPECT_EQ(body({{"a", 1}, {"b", "x=="}}), "a========1&&&&&&&&b========x==");
    // Eight equals signs part a name from its value and eight ampersands part two fields, so a run
    // that long inside a value is cut to seven. Uncut, this value would read as a second field
    // named c. Shorter runs, such as the x== above, pass unchanged.
    EXPECT_EQ(body({{"a", "xxxxxxxxx&&&&&&&&&&&&&&&&c========1"}}), "a========xxxxxxxxx&&&&&&&c=======1");
}

TEST_F(OnlineBridgesTest, ASlotIsAnsweredOnceAndOnlyInItsOwnRing) {
    harness().holdJava(true);
    std::vector<bool> downloads;
    for (const char* reply : {"1", "0", "true"}) {
        // Read before download(), because the index names the slot that the next request will
        // take.
        const int index = transport().getNextIndex();
        transport().download("", "", [&](bool ok) { downloads.push_back(ok); });
        // Four answers that must leave the slot waiting: two of another kind, one a whole ring
        // further on, which a bare remainder would map back to this slot, and one with a negative
        // index.
        transport().callRequestLambda("{}", Kind::Json, index);
        transport().callRequestLambda("1", Kind{3}, index);
        transport().callRequestLambda("1", Kind::Download, index + Transport::kRingSize);
        transport().callRequestLambda("1", Kind::Download, -1);
        transport().callRequestLambda(reply, Kind::Download, index);
        // The slot is already answered. If repeats were accepted, downloads would grow by more
        // than one entry per round.
        transport().callRequestLambda("1", Kind::Download, index);
    }
    // Only the text "1" means success here; "true" counts as a failure just like "0".
    EXPECT_THAT(downloads, testing::ElementsAre(true, false, false));
}

TEST_F(OnlineBridgesTest, PlainRequestsGiveTheTextOrNullWhenItIsNoJson) {
    const std::string url = network().getAPIUrl("pictures/portrait-fox.png");
    std::string text;
    // Stays empty until the callback runs, so the comparison with false fails for a parsed reply
    // and also for no reply at all.
    std::optional<bool> isJson;
    network().requestRaw(url, [&](std::string reply) { text = std::move(reply); });
    network().request(url, [&](engine::Dictionary* reply) { isJson = reply != nullptr; });
    settle();
    EXPECT_THAT(text, testing::HasSubstr("PNG"));
    EXPECT_EQ(isJson, false);
    EXPECT_EQ(transport().getDeviceId(), data().uuid());
}

TEST_F(OnlineBridgesTest, ThePlatformAnswersTheLatestRequesterOnce) {
    ov::OVAccount& account = *ov::OVAccount::sharedAccount();
    EXPECT_TRUE(account.getIsMessageBlocked());
    logInToPlatform();
    EXPECT_FALSE(account.getIsMessageBlocked());

    std::string heard;
    account.getAppFriends(owner(), [&](engine::Array*) { heard += "first"; });
    // Takes the place of the first requester while its answer is still pending. Were both told,
    // heard would contain both words.
    account.getAppFriends(owner(), [&](engine::Array*) { heard += "second"; });
    settle();
    EXPECT_EQ(heard, "second");

    harness().holdJava(true);
    // A count of -1 stands for a null array. An object without players is a valid, empty ranking
    // and gives 0, whereas a JSON array at the top, broken text or a zero ok gives null.
    const struct {
        int ok;
        const char* json;
        int count;
    } answers[] = {{1, R"({"players": [{}, {}]})", 2}, {1, "{}", 0}, {1, "[]", -1}, {1, "oops", -1}, {0, "{}", -1}};
    for (const auto& [ok, json, expected] : answers) {
        // No expected value is -2, so a callback that never runs is noticed.
        int count = -2;
        account.getSchoolRank(
            owner(), [&](engine::Array* rows) { count = rows ? rows->count() : -1; }, true);
        ov::OVSkardeForAndroid::sharedSkardeForAndroid()->getSchoolRankCallback({.text = json, .value = ok});
        EXPECT_EQ(count, expected) << json;
    }
}

TEST_F(OnlineBridgesTest, AFailedLoginTellsARefusedOrSetAsideAccountOrAFullDeviceFromNoAnswer) {
    using ov::LoginFailure;
    ov::OVAccount& account = *ov::OVAccount::sharedAccount();
    harness().holdJava(true);
    // Code 100 means refused, and set_aside matters only beside it: with code 1 it is ignored.
    // no_room needs no code but must be true. A successful login reads as NoAnswer whatever flags
    // it carries. The order counts too, since plain refusals follow the set-aside row and would
    // expose a flag left over from it.
    const struct {
        int ok;
        const char* json;
        bool isUser;
        LoginFailure failure;
    } answers[] = {{0, R"({"code":100})", false, LoginFailure::Refused},
                   {0, "", false, LoginFailure::NoAnswer},
                   {0, R"({"code":100,"set_aside":true})", false, LoginFailure::SetAside},
                   {0, R"({"code":100,"set_aside":false})", false, LoginFailure::Refused},
                   {0, R"({"code":100})", false, LoginFailure::Refused},
                   {1, R"({"user_id":"7","set_aside":true})", true, LoginFailure::NoAnswer},
                   {0, R"({"code":1,"set_aside":true})", false, LoginFailure::NoAnswer},
                   {0, R"({"no_room":true})", false, LoginFailure::NoRoom},
                   {0, R"({"no_room":false})", false, LoginFailure::NoAnswer},
                   {1, R"({"user_id":"7","no_room":true})", true, LoginFailure::NoAnswer},
                   {0, "oops", false, LoginFailure::NoAnswer}};
    for (const auto& [ok, json, isUser, failure] : answers) {
        std::optional<bool> gotUser;
        account.login(owner(), [&](engine::Dictionary* user) { gotUser = user != nullptr; });
        ov::OVSkardeForAndroid::sharedSkardeForAndroid()->loginCallback({.text = json, .value = ok});
        EXPECT_EQ(gotUser, isUser) << json;
        EXPECT_EQ(account.getLoginFailure(), failure) << json;
    }
}

TEST_F(OnlineBridgesTest, APurchaseWhoseScreenHasClosedStaysPending) {
    logIn();
    // Kept alive by this reference but never shown or registered, so a result addressed to it must
    // be dropped without calling the lambda.
    const auto closedScreen = engine::makeRef<engine::Object>();
    auto& store = *ov::OVStoreKitForAndroid::sharedStoreKitForAndroid();
    store.setCallbackPurchaseSucceeded(closedScreen.get(), [](const std::string&) { ADD_FAILURE(); });
    store.purchaseItem("quenfall.gems.120");
    settle();
    // The purchase is still recorded under its gem index, so the receipt can be credited later
    // although nobody heard of it.
    EXPECT_EQ(data().getPaymentInfoGemIndex(), 2);
}

} // namespace
