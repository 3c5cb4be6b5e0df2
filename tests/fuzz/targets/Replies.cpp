// Each line of an input names a call of the client and, after a blank, gives the replies to what that call asks, with
// tabs between them. "$revision" stands for the revision that the client expects, "$token" for a valid session token.
// The player is logged in beforehand, and owns nothing.

#include "Base/Account/OVAccount.h"
#include "Base/Config/OVConfig.h"
#include "Base/Network/OVNetwork.h"
#include "Base/Network/Protocol.h"
#include "DataManager/UserData.h"
#include "engine/files/Settings.h"
#include "fuzz/FakeJava.h"
#include "fuzz/Targets.h"
#include "fuzz/UseData.h"

namespace fuzz {
namespace {

// Two lines in the same form as an input: login gets one reply, and connect gets four, parted by
// tabs, the first of which brings the session token.
constexpr std::string_view kLogin = R"(login {"user_id":"50","nickname":"Pippa"})"
                                    "\nconnect {\"token\":\"$token\"}\t{\"code\":1}\t{}\t{\"user_data\":{}}";

ov::OVNetwork* net() {
    return ov::OVNetwork::sharedNetwork();
}

// Calls that still wait for their callback. It has to be 0 between lines: 1 left over means that
// nobody was answered, and -1 that a callback ran twice.
int g_unanswered = 0;

/// A callback for any call, which counts on being called once.
auto done() {
    ++g_unanswered;
    return [](const auto&...) { --g_unanswered; };
}

// At least 0, so that a player without vehicles still sends a slot number.
int lastSlot() {
    return std::max(UserData::sharedUserData()->getMaxVehicleIndex(), 0);
}

// The calls that a line can name. The lambdas capture nothing and look up the network and the last
// slot when they run, so they see what earlier lines have changed. A call that takes no callback,
// such as confirm_week, leaves the count of unanswered calls as it is.
const std::map<std::string_view, void (*)()> kCalls{
    {"login", [] { ov::OVAccount::sharedAccount()->login(net(), done()); }},
    {"check_version", [] { net()->checkVersion(net(), done()); }},
    {"connect", [] { net()->removeCachedData(), net()->connect(net(), done()); }},
    {"get_users", [] { net()->getUsers(net(), done(), true); }},
    {"get_invitations", [] { net()->getInvitations(net(), done()); }},
    {"get_global_best_score", [] { net()->getGlobalBestScore(net(), done()); }},
    {"get_gifts", [] { net()->getGifts(net(), done(), true); }},
    {"notice", [] { net()->getNotice(net(), done()); }},
    {"school_rank", [] { net()->getSchoolRank(net(), done()); }},
    {"other_friends", [] { net()->getNotAppUsers(net(), done()); }},
    {"confirm_week", [] { net()->getLastrank(), net()->confirmWeek(); }},
    {"start_stage", [] { net()->startStage(net(), done()); }},
    {"check_stage", [] { net()->checkStage(net(), done()); }},
    {"finish_stage", [] { net()->finishStage({.score = 5000}, net(), done()); }},
    {"buy_gem", [] { net()->buyGem(0, "receipt", net(), done()); }},
    {"buy_gem_gift", [] { net()->buyGemForGift(5, "receipt", "1", net(), done()); }},
    {"buy_life", [] { net()->buyLife(net(), done()); }},
    {"buy_gold", [] { net()->buyGold(0, net(), done()); }},
    {"buy_hammer", [] { net()->buyHammer(0, net(), done()); }},
    {"buy_items", [] { net()->buyItems({.upgradeAmount = 1, .mapSelectAmount = 1}, net(), done(), false); }},
    {"buy_item", [] { net()->buyItem(StoreItem::MaxCombo, net(), done()); }},
    {"buy_upgrade", [] { net()->buyUpgrade(0, net(), done()); }},
    {"buy_skin", [] { net()->buySkin(0, 1, {}, net(), done()); }},
    {"buy_character", [] { net()->buyCharacter(1, net(), done()); }},
    {"add_gold", [] { net()->addGold(1, net(), done()); }},
    {"buy_vehicle", [] { net()->buyVehicle(0, net(), done()); }},
    {"hybrid_vehicle", [] { net()->hybridOrBreedVehicle(true, 0, 0, lastSlot(), net(), done()); }},
    {"breed_vehicle", [] { net()->hybridOrBreedVehicle(false, 0, 0, lastSlot(), net(), done()); }},
    {"hatch_breeded", [] { net()->hatchBreeded(1, net(), done()); }},
    {"feed_vehicle", [] { net()->feedVehicle(lastSlot(), net(), done()); }},
    {"delete_vehicle", [] { net()->deleteVehicle(lastSlot(), net(), done()); }},
    {"send_hammer_to_friend", [] { net()->sendHammerToFriend(1001, false, net(), done()); }},
    {"set_is_gifting_allowed", [] { net()->setIsGiftingAllowed(false, net(), done()); }},
    {"send_invitation", [] { net()->sendInvitation("20", net(), done()); }},
    {"receive_gift", [] { net()->receiveGift(1, 50, "0", 1, net(), done()); }},
    {"receive_all_gifts", [] { net()->receiveAllGifts(net(), done()); }},
    {"get_event_info", [] { net()->getEventInfo(1, net(), done()); }},
    {"send_signing", [] { net()->sendSigning(net(), done()); }},
    {"get_signing", [] { net()->getSigning(net(), done()); }},
    {"reward_challenge", [] { net()->rewardChallenge(0, GiftType::Gold, 100, net(), done()); }},
    {"save_challenge", [] { net()->saveChallenges(net(), done()); }},
    {"try_review", [] { net()->tryReview(net(), done()); }},
    {"save_review_status", [] { net()->saveReviewStatus(); }},
    {"unregister", [] { net()->unregister(net(), done()); }},
};

// Finds a token that the client accepts without knowing its rule here: starting from 64 zeros, it
// raises one character after another, round and round, until the check passes. After 64 steps all
// would be '1', and the 65th makes the first one '2'.
std::string makeToken() {
    std::string token(64, '0');
    for (std::size_t i = 0; !ov::protocol::isValidToken(token); ++i)
        ++token[i % token.size()];
    return token;
}

// Starts the call of each line and feeds it that line's replies until it asks no more. For
// "connect A, B" with a tab for the comma, the first question gets A, the second B, and a third an
// empty text, which counts as a failure. Replies left over are dropped.
void play(std::string_view script) {
    static const std::string token = makeToken();
    while (!script.empty()) {
        std::string_view line = take(script, '\n');
        // The name is taken off the line even when it is unknown, and the line is then skipped, so
        // a mutated name does not end the script.
        const auto call = kCalls.find(take(line, ' '));
        if (call == kCalls.end())
            continue;
        call->second();
        // Asked again after each answer, because a reply may lead the client to its next question.
        while (java::hasQuestion()) {
            // Read anew for each reply, as the one before may have moved the revision on. At
            // revision 4, "$revision" becomes 5.
            const std::int64_t revision = UserData::sharedUserData()->getRevision();
            const std::string reply = replaceAll(take(line, '\t'), "$revision", std::to_string(revision + 1));
            java::answer(replaceAll(reply, "$token", token));
        }
        // Checked only when no question is open, since until then a callback may rightly be
        // waiting.
        require(g_unanswered == 0, "whoever asks is answered, once");
    }
}

} // namespace

// Both scripts go through play(), and the login comes first because the input is meant for a
// player who is logged in. At the end the stored data is used, so that a bad value from a reply
// shows itself in the input that brought it.
void replies(std::string_view input) {
    engine::Settings::instance().open({});
    forgetAccountData();
    play(kLogin);
    // Guards the target itself: if the built-in login stopped working, the inputs would still run
    // but test little.
    require(net()->isConnected(), "good replies log the player in");
    play(input);
    useAccountData();
}

} // namespace fuzz
