#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Gems that were paid for in the store but not yet confirmed by the game server. The record is written, scrambled, to
/// the device at once, so that the launch can send it again after a crash.
///
/// The accessors speak of the newest purchase. An older one waits beneath it, with the friend it was meant for, and
/// comes up again when the newer is removed.
class PendingPurchases {
public:
    void setPaymentInfo(std::string_view receipt, int gemIndex);
    void removePaymentInfo();

    /// -1 when nothing is pending.
    int getPaymentInfoGemIndex() const;
    /// The store's receipt.
    std::optional<std::string> getPaymentInfoString() const;

    /// Names the receiver of the gift that is about to be bought.
    void setPaymentInfoFriendName(std::string_view name);
    void setPaymentInfoFriendAccountId(std::string_view accountId);
    void removePayementInfoFriend();

    /// The receiver of the pending purchase, or else the one named last.
    std::optional<std::string> getPaymentInfoFriendName() const;
    std::optional<std::string> getPaymentInfoFriendAccountId() const;
};
