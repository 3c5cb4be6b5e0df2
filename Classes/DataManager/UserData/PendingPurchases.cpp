#include "DataManager/UserData/PendingPurchases.h"

#include "DataManager/UserData/DataCipher.h"
#include "DataManager/UserData/DeviceSettings.h"
#include "engine/core/Text.h"
#include "engine/files/Files.h"
#include "engine/files/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace {

using Field = std::optional<std::string>;

constexpr std::string_view kNoPayment = "nopayment";
constexpr std::string_view kFriendNameKey = "s.pay.friend.name";
constexpr std::string_view kFriendIdKey = "s.pay.friend.accountid";

constexpr std::string_view kFileName = "purchases.json";
constexpr std::string_view kKeyFamily = "s.pay";

struct RecordFile {
    engine::Settings store;
    bool isOpen = false;
};

RecordFile& recordFile() {
    static auto* file = new RecordFile;
    return *file;
}

/// Opened at the first use, since only then is the writable folder known.
engine::Settings& record() {
    if (!recordFile().isOpen) {
        const std::string& folder = engine::Files::instance().getWritablePath();
        PendingPurchases::open(folder.empty() ? std::string() : folder + std::string(kFileName));
    }
    return recordFile().store;
}

/// The record's keys among the device settings, which hold plain keys too.
std::vector<std::string> copiedKeys() {
    std::vector<std::string> keys = deviceStore().getKeys();
    std::erase_if(keys, [](const std::string& key) {
        const std::string plain = DataCipher::decryptKey(key);
        return !plain.starts_with(kKeyFamily) || DataCipher::encryptKey(plain) != key;
    });
    return keys;
}

Field read(std::string_view key) {
    const std::string scrambledKey = DataCipher::encryptKey(key);
    const std::string stored = record().getString(scrambledKey, "");
    return stored.empty() ? Field() : DataCipher::decryptValue(scrambledKey, stored);
}

void write(std::string_view key, const Field& value) {
    const std::string scrambledKey = DataCipher::encryptKey(key);
    if (value) {
        const std::string stored = DataCipher::encryptValue(scrambledKey, *value);
        record().setString(scrambledKey, stored);
        deviceStore().setStringForKey(scrambledKey, stored);
    } else {
        record().remove(scrambledKey);
        deviceStore().removeObjectForKey(scrambledKey);
    }
}

/// The record's own file first: it has the last word should the game die between the two.
void save() {
    record().flush();
    deviceStore().flush();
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

void PendingPurchases::open(const std::string& path) {
    RecordFile& file = recordFile();
    file.isOpen = true;
    file.store.open(path);
    const std::vector<std::string> copied = copiedKeys();
    const std::vector<std::string> kept = file.store.keys();
    // Every value is a scrambled text, never empty. A file that holds something else reads, but is as damaged as one
    // that does not, and must not wipe a copy that may still be whole.
    const bool isWhole =
        std::ranges::all_of(kept, [&](const std::string& key) { return !file.store.getString(key).empty(); });
    if (kept.empty() || (!isWhole && !copied.empty())) {
        for (const std::string& key : kept)
            file.store.remove(key);
        for (const std::string& key : copied)
            file.store.setString(key, deviceStore().getStringForKey(key));
        file.store.flush();
        return;
    }
    for (const std::string& key : copied)
        if (std::ranges::find(kept, key) == kept.end())
            deviceStore().removeObjectForKey(key);
    for (const std::string& key : kept)
        deviceStore().setStringForKey(key, file.store.getString(key));
}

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
    save();
}

void PendingPurchases::removePaymentInfo() {
    for (int depth = 0;; ++depth) {
        const Purchase older = Purchase::load(depth + 1);
        older.save(depth);
        if (!older.payment)
            break;
    }
    save();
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
    save();
}

void PendingPurchases::setPaymentInfoFriendAccountId(std::string_view accountId) {
    write(kFriendIdKey, std::string(accountId));
    save();
}

void PendingPurchases::removePayementInfoFriend() {
    write(kFriendIdKey, std::nullopt);
    write(kFriendNameKey, std::nullopt);
    save();
}

Field PendingPurchases::getPaymentInfoFriendName() const {
    const Field name = Purchase::load(0).friendName;
    return name ? name : read(kFriendNameKey);
}

Field PendingPurchases::getPaymentInfoFriendAccountId() const {
    const Field accountId = Purchase::load(0).friendId;
    return accountId ? accountId : read(kFriendIdKey);
}
