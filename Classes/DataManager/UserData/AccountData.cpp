#include "DataManager/UserData/AccountData.h"

namespace {

constexpr std::string_view kGiftingAllowedKey = "b.isGiftingAllowed";
constexpr std::string_view kGiftTypeKey = "dailyGiftType";
constexpr std::string_view kGiftAmountKey = "dailyGiftAmount";

} // namespace

void AccountData::setReviewStatus(UserDataReviewStatus status) {
    m_store.setAccountInteger("i.review", static_cast<int>(status));
}

bool AccountData::getIsGiftingAllowed() const {
    return m_store.getIsGuestMode() || m_store.getBoolForKey(kGiftingAllowedKey, true);
}

void AccountData::setIsGiftingAllowed(bool isAllowed) {
    m_store.setAccountInteger(kGiftingAllowedKey, isAllowed);
}

engine::Dictionary* AccountData::getDailyGift() const {
    if (m_store.getIntegerForKey(kGiftTypeKey, -1) < 0)
        return nullptr;
    auto* gift = engine::Dictionary::create();
    for (const std::string_view key : {kGiftTypeKey, kGiftAmountKey})
        gift->setText(key, std::to_string(m_store.getIntegerForKey(key)));
    return gift;
}

void AccountData::setDailyGift(GiftType type, int amount) {
    m_store.setIntegerForKey(kGiftTypeKey, static_cast<int>(type));
    m_store.setIntegerForKey(kGiftAmountKey, amount);
}
