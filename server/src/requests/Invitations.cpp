/*
 * Handles invitations to people who do not play yet, and the prizes for them. Each one sent is
 * recorded as a deed with its time, from which the waiting time per person and the daily limit are
 * worked out, while the save keeps the running total that decides the prize. Vehicles and skins
 * are handed over directly, other prizes are mailed, and the reply announces the prize with the
 * new total.
 */
#include "requests/Mail.h"
#include "service/Endpoint.h"

#include <algorithm>

namespace server {

namespace {

/// The invitation page has gift types of its own.
enum class Prize { Gold, Gem, Vehicle, Skin, Hammer };

constexpr const char* kTotalKey = "invitation.total";
constexpr Code kInvitedLately = Code::AlreadyDone;
constexpr Code kEnoughForToday = Code::Unavailable;

/// Those who cannot be invited again yet, with the time of their invitation.
std::map<std::string, std::int64_t> recentInvitations(Call& call) {
    const std::int64_t interval = call.economy["invitation"]["repeatDays"].asInt() * calendar::kDaySeconds;
    auto invitations = call.deeds().all(Deed::FriendInvited);
    // With repeatDays at 30, an invitation exactly 30 days old is dropped, and the person can be
    // invited again.
    std::erase_if(invitations, [&](const auto& entry) { return call.now - entry.second >= interval; });
    return invitations;
}

Reply announce(Prize prize, int amount) {
    return ok({{"gift_type", int(prize)}, {"gift_amount", amount}});
}

Reply mailPrize(Call& call, const Json::Value& gift) {
    mailGoods(call, gift, {.receiver = call.account.id, .message = call.text("invitation")});
    // The whole gift is mailed, but the reply has room for one prize: the first of gold, gem and
    // hammer it contains. 500 gold with 2 gems is announced as 500 gold. A gift with none of the
    // three is mailed without being announced.
    for (const auto& [name, prize] : {std::pair{"gold", Prize::Gold}, {"gem", Prize::Gem}, {"hammer", Prize::Hammer}}) {
        if (gift.isMember(name))
            return announce(prize, gift[name].asInt());
    }
    return ok();
}

// The total must already include the new invitation. A milestone needs an exact match: with counts
// 5 and 10, the fifth invitation gets the milestone and the sixth the ordinary gift. A milestone
// yields one thing, a vehicle before a skin before a gift.
Reply givePrize(Call& call, int total) {
    const Json::Value& rules = call.economy["invitation"];
    for (const Json::Value& milestone : rules["milestones"]) {
        if (milestone["count"].asInt() != total)
            continue;
        if (const Json::Value& vehicle = milestone["vehicle"]; !vehicle.isNull())
            return announce(Prize::Vehicle, 1).add(call.garage.add({vehicle["type"].asInt(), vehicle["rank"].asInt()}));
        if (const Json::Value& skin = milestone["skin"]; !skin.isNull()) {
            call.wardrobe.addSkin(skin["character"].asInt(), skin["index"].asInt());
            return announce(Prize::Skin, 1)
                .add(jsonObject({{"character_index", skin["character"]}, {"skin_index", skin["index"]}}));
        }
        return mailPrize(call, milestone["gift"]);
    }
    return mailPrize(call, rules["gift"]);
}

Reply getInvitations(Call& call) {
    Json::Value rows(Json::arrayValue);
    for (const auto& [receiver, sentAt] : recentInvitations(call))
        rows.append(jsonObject({{"receiver_account_id", receiver}, {"elapsed_seconds", call.now - sentAt}}));
    return ok({{"total_invitation_count", call.save.number(kTotalKey)}, {"invitations", rows}});
}

Reply sendInvitation(Call& call) {
    const auto receiver = call.realm.accounts.find(call.form.integer("receiver_account_id"));
    if (!receiver || receiver->kind != AccountKind::Invitee)
        return invalid("not a friend to invite");
    const std::string subject = std::to_string(receiver->id);
    const auto recent = recentInvitations(call);
    // Tested before the daily limit, so a repeated invitation gets this answer even when the day's
    // limit is used up.
    if (recent.contains(subject))
        return kInvitedLately;
    const auto isOfToday = [&](const auto& entry) { return calendar::day(entry.second) == call.today(); };
    // Counting among the recent ones finds all of today's as long as repeatDays is at least 1.
    // With a limit of 20, the twentieth passes, as 19 are counted, and the next is refused.
    if (std::ranges::count_if(recent, isOfToday) >= call.economy["invitation"]["dailyLimit"].asInt())
        return kEnoughForToday;

    // Recorded after both tests, so that the invitation does not count against itself.
    call.deeds().record(Deed::FriendInvited, subject, call.now);
    const int total = call.save.integer(kTotalKey) + 1;
    call.save.setNumber(kTotalKey, total);
    return givePrize(call, total).add(jsonObject({{"total_invitation_count", total}}));
}

} // namespace

Endpoints invitationEndpoints() {
    return {
        {"get_invitations", getInvitations, Access::Signed},
        {"send_invitation", sendInvitation, Access::Signed, Write::Revised, {integerField("receiver_account_id")}},
    };
}

} // namespace server
