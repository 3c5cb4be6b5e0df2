#pragma once

#include "Base/Network/Requests/RequestFamily.h"

namespace ov {

/// What emptying the mailbox brought; every amount is -1 when it failed.
struct GiftAmounts {
    int hammer = -1;
    int gold = -1;
    int gem = -1;
    int goddess = -1;
    int combo = -1;
    int phoenix = -1;
    int ejection = -1;
    int jump = -1;
    int eggPoint = -1;
};

/// Hammers for friends, invitations, mail, events and the daily sign-in. A success patches the cached lists, so that
/// the screens show it without a new read.
class SocialRequests : protected RequestFamily {
public:
    /// Invitation rewards have their own numbering. These two are the player's at once, the others come by mail.
    static constexpr int kInvitationGiftVehicle = 2;
    static constexpr int kInvitationGiftSkin = 3;

    /// Type and amount are -1 when this invitation earned no reward, and the total too when it failed.
    using InvitationCallback = std::function<void(ResultCode result, int total, int giftType, int giftAmount)>;
    using EventCallback =
        std::function<void(ResultCode result, const std::string& imageUrl, const std::string& linkUrl)>;

    /// `userId` is the "id" of the friend's ranking row; a resurrection calls a dormant friend back.
    void sendHammerToFriend(int userId, bool isResurrection, Requester owner, ResultCallback callback);
    void setIsGiftingAllowed(bool value, Requester owner, ResultCallback callback);
    void sendInvitation(std::string_view receiverAccountId, Requester owner, InvitationCallback callback);

    /// A gift with a negative id is known by its sender, receiver and creation time.
    void receiveGift(int senderId, int receiverId, std::string_view createdAt, int giftId, Requester owner,
                     std::function<void(ResultCode result, GiftType type, int amount)> callback);
    /// Event messages stay in the mailbox.
    void receiveAllGifts(Requester owner, std::function<void(ResultCode result, const GiftAmounts& amounts)> callback);
    void getEventInfo(int eventId, Requester owner, EventCallback callback);

    void sendSigning(Requester owner, ResultCallback callback);
    /// Day 1, not signed, when the server cannot be asked.
    void getSigning(Requester owner, std::function<void(int day, bool isSigned)> callback);

protected:
    explicit SocialRequests(Client& client) : RequestFamily(client) {}

private:
    void noteInvitation(const std::string& receiverAccountId) const;
};

} // namespace ov
