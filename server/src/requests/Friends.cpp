/*
 * Lets a player send hammers and recalls to friends, and defines for other requests who is a
 * friend, who is dormant and who may be sent something now. Sending records a deed under the
 * receiver's id, and GiftCooldowns measures its waiting times from those deeds. It reads them once
 * when constructed, so an object made earlier does not notice a later gift.
 */
#include "requests/Friends.h"

#include "requests/Mail.h"
#include "service/Endpoint.h"

namespace server {

namespace {

Reply sendHammerToFriend(Call& call) {
    const auto receiver = call.realm.accounts.find(call.form.integer("user_id"));
    const bool isRecall = call.form.integer("is_resurrection") != 0;
    if (!receiver || receiver->id == call.account.id ||
        (receiver->kind != AccountKind::Player && receiver->kind != AccountKind::Rival))
        return invalid("not a friend");
    // The client's idea of a recall must agree with the server's view of dormancy, or the wrong
    // gift and waiting time would apply.
    if (!receiver->acceptsGifts || isRecall != isDormant(call, *receiver))
        return Code::Unavailable;
    // This has to precede the record below, which would otherwise start the waiting time that it
    // checks.
    if (!GiftCooldowns(call).allows(*receiver))
        return Code::AlreadyDone;
    call.deeds().record(isRecall ? Deed::FriendRecalled : Deed::HammerSent, std::to_string(receiver->id), call.now);

    const Json::Value hammer = jsonObject({{"hammer", 1}});
    // If the receiver is a rival, a hammer comes back to the caller, provided the caller accepts
    // gifts. The deed counts either way.
    if (receiver->kind == AccountKind::Player) {
        mailGoods(call, isRecall ? call.economy["friend"]["recallGift"] : hammer,
                  {.receiver = receiver->id, .sender = call.account.id});
    } else if (call.account.acceptsGifts) {
        // A rival has no use for a hammer, and good manners.
        mailGoods(call, hammer, {.receiver = call.account.id, .sender = receiver->id});
    }
    return ok();
}

Reply setIsGiftingAllowed(Call& call) {
    call.account.acceptsGifts = call.form.integer("value") != 0;
    return ok();
}

} // namespace

std::vector<Account> friendsOf(Call& call) {
    const int most = call.economy["friend"]["maxPlayers"].asInt();
    // One more is fetched because the caller may be among them. With a limit of 50, 51 are read;
    // either the caller is dropped or the last one is cut. Rivals are added after the cut and do
    // not use up the limit.
    std::vector<Account> friends = call.realm.accounts.ofKind(AccountKind::Player, most + 1);
    std::erase_if(friends, [&](const Account& player) { return player.id == call.account.id; });
    friends.resize(std::min<std::size_t>(friends.size(), most));
    std::ranges::move(call.realm.accounts.ofKind(AccountKind::Rival), std::back_inserter(friends));
    return friends;
}

bool isDormant(const Call& call, const Account& account) {
    // Someone last seen exactly dormantDays ago is already dormant.
    return account.seenAt <= call.now - call.economy["friend"]["dormantDays"].asInt() * calendar::kDaySeconds;
}

GiftCooldowns::GiftCooldowns(Call& call)
    : m_call(call), m_hammers(call.deeds().all(Deed::HammerSent)), m_recalls(call.deeds().all(Deed::FriendRecalled)) {}

bool GiftCooldowns::allows(const Account& receiver) const {
    const Json::Value& rules = m_call.economy["friend"];
    const bool isRecall = isDormant(m_call, receiver);
    // The two rules use different units: 3 days of recall interval become 259200 seconds, the
    // hammer's is in seconds already.
    const std::int64_t interval =
        isRecall ? rules["recallIntervalDays"].asInt() * calendar::kDaySeconds : rules["hammerIntervalSeconds"].asInt();
    // Hammers and recalls wait separately, so a friend who falls dormant after a hammer can be
    // recalled at once.
    const auto& sent = isRecall ? m_recalls : m_hammers;
    const auto last = sent.find(std::to_string(receiver.id));
    return last == sent.end() || m_call.now - last->second >= interval;
}

Endpoints friendEndpoints() {
    return {
        {"send_hammer_to_friend",
         sendHammerToFriend,
         Access::Signed,
         Write::Serial,
         {integerField("user_id"), integerField("is_resurrection", 0, 1)}},
        {"set_is_gifting_allowed",
         setIsGiftingAllowed,
         Access::Signed,
         Write::Uncounted,
         {integerField("value", 0, 1)}},
    };
}

} // namespace server
