#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Gems that were paid for in the store but not yet confirmed by the game server. The record is written, scrambled, to
/// the device at once, so that the launch can send it again after a crash.
///
/// It is kept in a file of its own, because a paid purchase must outlive damage to the other settings, and copied
/// among the device settings, where earlier builds kept it alone. Each launch takes the file, or the copy when the file
/// is missing or damaged, and mends the other. A copy that outlives its removal costs nothing: the game server credits
/// a receipt only once.
///
/// The accessors speak of the newest purchase. An older one waits beneath it, with the friend it was meant for, and
/// comes up again when the newer is removed.
class PendingPurchases {
public:
    /// Reads the record's file at the path, which the first use otherwise finds in the writable folder. An empty path
    /// keeps the record in memory and in the device settings only.
    static void open(const std::string& path);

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
