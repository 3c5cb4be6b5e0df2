/*
 * Handles what passes between players, along with event details and the daily sign-in. Requests
 * that change something also correct the cached replies, so that the friends ranking, the
 * invitations and the mailbox are right without another read. Where gifts bring something, the
 * values go to the player's data first, then the challenges are counted, then the cache is
 * corrected, and the caller is told last. A callback can therefore read the new state at once.
 */
#include "Base/Network/Requests/SocialRequests.h"

#include "Base/Network/Requests/ReplyValues.h"

namespace ov {

using namespace reply_values;

namespace {

/// A ranking row's "gift_code" once the friend has had a hammer.
constexpr int kHammerAlreadySent = 2;
/// The day of the sign-in calendar when the server could not be asked.
constexpr int kFirstSignInDay = 1;

// These amounts say what was received and are only handed to the caller. The stored counts come
// from the totals in the same reply, so adding these to them would count the gifts twice.
GiftAmounts amountsOf(const Record& reply) {
    return {.hammer = reply.integer("hammer_amount"),
            .gold = reply.integer("gold_amount"),
            .gem = reply.integer("gem_amount"),
            .goddess = reply.integer("goddess_amount"),
            .combo = reply.integer("combo_amount"),
            .phoenix = reply.integer("phoenix_amount"),
            .ejection = reply.integer("ejection_amount"),
            .jump = reply.integer("jump_amount"),
            .eggPoint = reply.integer("egg_point_amount")};
}

// Identifies one gift in the cached mailbox. The time is held as a string of its own, because the
// key outlives the call that made it and is used when the reply arrives.
struct GiftKey {
    int senderId;
    int receiverId;
    std::string createdAt;
    int giftId;

    bool names(const Record& gift) const {
        // A row with an id of zero or more is compared by id alone, so a row with 7 matches only a
        // key with 7. A row with a negative id is compared by sender, receiver and time together.
        if (gift.integer("gift_id") >= 0)
            return gift.integer("gift_id") == giftId;
        return gift.integer("sender_id") == senderId && gift.integer("receiver_id") == receiverId &&
               gift.text("created_at") == createdAt;
    }
};

// Stops at the first match, so one received gift takes away at most one row.
void removeGift(const Record& mail, const GiftKey& key) {
    for (const Record& gift : mail.rows("gifts"))
        if (key.names(gift))
            return mail.list("gifts")->remove(gift.dictionary());
}

// Event entries stay in the mailbox after everything has been received. Rows are removed from the
// list while the loop runs, so the loop must walk a collection separate from that list.
void removeAllButEvents(const Record& mail) {
    for (const Record& gift : mail.rows("gifts"))
        if (GiftType{gift.integer("type")} != GiftType::Event)
            mail.list("gifts")->remove(gift.dictionary());
}

} // namespace

void SocialRequests::sendHammerToFriend(int userId, bool isResurrection, Requester owner, ResultCallback callback) {
    const Delivery deliver(owner, std::move(callback));
    const Form form{{"user_id", userId}, {"is_resurrection", isResurrection}};
    pipeline().send({"send_hammer_to_friend", form}, [=, this](const Record& reply) {
        // Marks the friend's ranking row only after the server has agreed. The row is looked up by
        // the id as text.
        if (reply.code() == ResultCode::Ok)
            cache()
                .record(cached::kUsers)
                .findRow("users", "id", std::to_string(userId))
                .set("gift_code", kHammerAlreadySent);
        deliver(reply.code());
    });
}

void SocialRequests::setIsGiftingAllowed(bool value, Requester owner, ResultCallback callback) {
    const Delivery deliver(owner, std::move(callback));
    pipeline().ask({"set_is_gifting_allowed", {{"value", value}}}, [=, this](ResultCode result, const Record&) {
        // The cached row changes only on success, so after a failure it still shows the former
        // setting.
        if (result == ResultCode::Ok)
            ownRankingRow().set("is_gifting_allowed", value);
        deliver(result);
    });
}

void SocialRequests::sendInvitation(std::string_view receiverAccountId, Requester owner, InvitationCallback callback) {
    const Delivery deliver(owner, std::move(callback));
    // The view may point to text that is gone when the reply comes, so the lambda keeps a copy.
    const std::string receiver(receiverAccountId);
    const Request request{.name = "send_invitation",
                          .form = {{"receiver_account_id", receiver}},
                          .keepsNegativeCode = true,
                          .revision = Request::Revision::NextOrNone};
    pipeline().write(request, [=, this](ResultCode result, const Record& reply) {
        if (result != ResultCode::Ok)
            return deliver(result, -1, -1, -1);
        // A reward needs both keys. With a revision but no gift type, the invitation still counts
        // for the challenges, while the caller gets -1 for the type and the amount.
        const bool isRewarded = reply.has("revision") && reply.has("gift_type");
        const int giftType = isRewarded ? reply.integer("gift_type") : -1;
        if (giftType == kInvitationGiftVehicle)
            storeNewVehicle(reply, NewVehicle::Hatched);
        if (giftType == kInvitationGiftSkin && reply.has("skin_index"))
            userData().setIsSkinAvailable(reply.integer("character_index"), reply.integer("skin_index"), true);
        if (reply.has("revision"))
            countForChallenges(ChallengeEvent::InvitationSent, 1);
        // Noted after each success, with or without a reward.
        noteInvitation(receiver);
        deliver(result, reply.integer("total_invitation_count"), giftType,
                isRewarded ? reply.integer("gift_amount") : -1);
    });
}

// Keeps the total as text, so "4" becomes "5". The addition is done in 64 bits, where the largest
// int can't overflow. If there is no list of invitations, only the total changes.
void SocialRequests::noteInvitation(const std::string& receiverAccountId) const {
    const Record sent = cache().record(cached::kInvitations);
    sent.set("total_invitation_count", std::to_string(std::int64_t{sent.integer("total_invitation_count")} + 1));
    if (engine::Array* invitations = sent.list("invitations"))
        invitations->add(Form{{"receiver_account_id", receiverAccountId}, {"elapsed_seconds", 0}}.dictionary());
}

void SocialRequests::receiveGift(int senderId, int receiverId, std::string_view createdAt, int giftId, Requester owner,
                                 std::function<void(ResultCode, GiftType, int)> callback) {
    const Delivery deliver(owner, std::move(callback));
    const GiftKey key{senderId, receiverId, std::string(createdAt), giftId};
    const Form form{
        {"sender_id", senderId}, {"receiver_id", receiverId}, {"gift_id", giftId}, {"created_at", createdAt}};
    const Request request{.name = "receive_gift", .form = form, .keepsNegativeCode = true};
    pipeline().write(request, [=, this](ResultCode result, const Record& reply) {
        if (result != ResultCode::Ok)
            return deliver(result, GiftType::None, -1);
        const GiftType type{reply.integer("gift_type")};
        const int amount = reply.integer("gift_amount");
        // A hammer gift brings the hammer count and its period and is the only kind counted for
        // the challenges. For the other types, all the gift totals are applied, whichever the type
        // is.
        if (type == GiftType::Hammer) {
            applyHammerSync(reply);
            countForChallenges(ChallengeEvent::HammersReceived, amount);
        } else {
            applyAllGiftTotals(reply);
            // This key is the sign that the gift was a vehicle, which storeNewVehicle then puts
            // into its slot.
            if (reply.has("max_vehicle_index"))
                storeNewVehicle(reply, NewVehicle::Hatched);
        }
        // Comes before the caller is told, so that a mailbox redrawn in the callback no longer
        // shows the gift.
        removeGift(cache().record(cached::kGifts), key);
        deliver(result, type, amount);
    });
}

void SocialRequests::receiveAllGifts(Requester owner, std::function<void(ResultCode, const GiftAmounts&)> callback) {
    const Delivery deliver(owner, std::move(callback));
    const Request request{.name = "receive_all_gifts", .keepsNegativeCode = true};
    pipeline().write(request, [=, this](ResultCode result, const Record& reply) {
        if (result != ResultCode::Ok)
            return deliver(result, {});
        const GiftAmounts amounts = amountsOf(reply);
        // One call covers all the types, hammers included, since a single reply stands for many
        // gifts.
        applyAllGiftTotals(reply);
        // Counts the hammers received, not the new total, and may start a save of the challenges
        // from within this reply.
        countForChallenges(ChallengeEvent::HammersReceived, amounts.hammer);
        removeAllButEvents(cache().record(cached::kGifts));
        deliver(result, amounts);
    });
}

void SocialRequests::getEventInfo(int eventId, Requester owner, EventCallback callback) {
    const Delivery deliver(owner, std::move(callback));
    pipeline().send({"get_event_info", {{"event_id", eventId}}}, [=](const Record& reply) {
        // The addresses are passed on only after success; otherwise the caller gets the server's
        // code with two empty texts.
        if (reply.code() == ResultCode::Ok)
            deliver(ResultCode::Ok, reply.text("image_url"), reply.text("link_url"));
        else
            deliver(reply.code(), "", "");
    });
}

void SocialRequests::sendSigning(Requester owner, ResultCallback callback) {
    const Delivery deliver(owner, std::move(callback));
    // The reply's code goes to the caller unchanged, and nothing is stored on the device.
    pipeline().send({.name = "send_signing", .isSigned = false}, [=](const Record& reply) { deliver(reply.code()); });
}

void SocialRequests::getSigning(Requester owner, std::function<void(int, bool)> callback) {
    const Delivery deliver(owner, std::move(callback));
    pipeline().send({.name = "get_signing", .isSigned = false}, [=](const Record& reply) {
        // Only a missing reply stands for the first day; a reply is taken at its word.
        deliver(reply ? reply.integer("num") : kFirstSignInDay, reply.integer("signed") != 0);
    });
}

} // namespace ov
