#include "DataManager/UserData/PendingPurchases.h"

#include "DataManager/UserData/DataCipher.h"
#include "DataManager/UserData/DeviceSettings.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

namespace {

using Field = std::optional<std::string>;

constexpr std::string_view kNoPayment = "nopayment";
constexpr std::string_view kFriendNameKey = "s.pay.friend.name";
constexpr std::string_view kFriendIdKey = "s.pay.friend.accountid";

Field read(std::string_view key) {
    const std::string scrambledKey = DataCipher::encryptKey(key);
    const std::string stored = deviceStore().getStringForKey(scrambledKey, "");
    return stored.empty() ? Field() : DataCipher::decryptValue(scrambledKey, stored);
}

void write(std::string_view key, const Field& value) {
    const std::string scrambledKey = DataCipher::encryptKey(key);
    if (value)
        deviceStore().setStringForKey(scrambledKey, DataCipher::encryptValue(scrambledKey, *value));
    else
        deviceStore().removeObjectForKey(scrambledKey);
}

/// One purchase of the pile; depth 0 is the newest.
struct Purchase {
    /// The gem index, a blank and the receipt.
    Field payment;
    Field friendName;
    Field friendId;

    static std::string keyAt(int depth) { return depth == 0 ? "s.pay" : fmt::format("s.pay{}", depth); }

    static Purchase load(int depth) {
        const std::string key = keyAt(depth);
        const Field payment = read(key);
        if (!payment || payment == kNoPayment)
            return {};
        return {payment, read(key + ".to.name"), read(key + ".to.accountid")};
    }

    void save(int depth) const {
        const std::string key = keyAt(depth);
        write(key + ".to.name", friendName);
        write(key + ".to.accountid", friendId);
        write(key, payment.value_or(std::string(kNoPayment)));
    }
};

} // namespace

// Each change is flushed once, as a whole, so that no crash can pair a purchase with the receiver of another.
void PendingPurchases::setPaymentInfo(std::string_view receipt, int gemIndex) {
    const Purchase newest{fmt::format("{} {}", gemIndex, receipt), read(kFriendNameKey), read(kFriendIdKey)};
    int count = 0;
    for (; const Field payment = Purchase::load(count).payment; ++count)
        if (payment == newest.payment)
            return;
    for (int depth = count; depth > 0; --depth)
        Purchase::load(depth - 1).save(depth);
    newest.save(0);
    deviceStore().flush();
}

void PendingPurchases::removePaymentInfo() {
    for (int depth = 0;; ++depth) {
        const Purchase older = Purchase::load(depth + 1);
        older.save(depth);
        if (!older.payment)
            break;
    }
    deviceStore().flush();
}

int PendingPurchases::getPaymentInfoGemIndex() const {
    const Field payment = Purchase::load(0).payment;
    return payment ? engine::parseInt(*payment) : -1;
}

Field PendingPurchases::getPaymentInfoString() const {
    const std::string payment = Purchase::load(0).payment.value_or("");
    const std::size_t blank = payment.find(' ');
    return blank == std::string::npos ? Field() : payment.substr(blank + 1);
}

void PendingPurchases::setPaymentInfoFriendName(std::string_view name) {
    write(kFriendNameKey, std::string(name));
    deviceStore().flush();
}

void PendingPurchases::setPaymentInfoFriendAccountId(std::string_view accountId) {
    write(kFriendIdKey, std::string(accountId));
    deviceStore().flush();
}

void PendingPurchases::removePayementInfoFriend() {
    write(kFriendIdKey, std::nullopt);
    write(kFriendNameKey, std::nullopt);
    deviceStore().flush();
}

Field PendingPurchases::getPaymentInfoFriendName() const {
    const Field name = Purchase::load(0).friendName;
    return name ? name : read(kFriendNameKey);
}

Field PendingPurchases::getPaymentInfoFriendAccountId() const {
    const Field accountId = Purchase::load(0).friendId;
    return accountId ? accountId : read(kFriendIdKey);
}
