/*
 * Carries one gem purchase from the tap to the redeemed receipt as a chain of callbacks. `begin`
 * first settles any earlier payment, `gemBuyClicked` hands over to the platform's store,
 * `purchaseProductSucceeded` sends the receipt to the game server and `onRedeemed` sorts the
 * reply. The gem index and the receiver stay in members between these steps, and a null receiver
 * marks a purchase for oneself throughout.
 */
#include "Layer/Shop/GemPurchase.h"

#include "Android/OVStoreKitForAndroid.h"
#include "Base/Account/OVAccount.h"
#include "Base/Audio/OVAudio.h"
#include "Base/Config/OVConfig.h"
#include "Base/Network/OVNetwork.h"
#include "Base/Util/Device.h"
#include "DataManager/UserData.h"
#include "Layer/Common/AlertLayer.h"
#include "Layer/Shop/CurrencyLayer.h"
#include "Scene/Start/PurchaseRedelivery.h"
#include "engine/core/Log.h"

using ov::ResultCode;

namespace {

constexpr float kRefusalFontSize = 12;

} // namespace

// The input lock taken here outlasts the store's part of the purchase. `release` ends it, on a
// failure or once the server has replied.
void GemPurchase::begin(int product, RankingUserData* receiver) {
    setSelectedGemIndex(receiver != nullptr, product);
    m_receiver = receiver;
    m_shop.setInputLocked(true);
    m_shop.setVisibleSpinner(true);
    // Nobody should pay a second time while the first payment has brought nothing.
    redeliverPurchases(&m_shop, [this](Redelivery outcome) {
        // The stored record decides, not the outcome: once it is gone the new purchase goes ahead.
        // If it is still there, the outcome merely picks the message.
        if (!UserData::sharedUserData()->getPaymentInfoString())
            return gemBuyClicked();
        release();
        if (outcome == Redelivery::Unreachable)
            showAlert(ov::text("message.disconnect"));
        else
            alertAndReturnToStart("message.unknownError");
    });
}

void GemPurchase::setSelectedGemIndex(bool isGift, int product) {
    m_selectedGemIndex = GemProducts::getGemIndexWithCurrencyIndex(isGift, product);
}

// Gives only the position within a list. The caller must choose the gems' or the gifts' list
// itself, by whether there is a receiver.
int GemPurchase::getCurrencyIndexWithSelectedGemIndex() const {
    return GemProducts::getCurrencyIndexWithGemIndex(m_selectedGemIndex);
}

void GemPurchase::gemBuyClicked() {
    ov::OVAudio::sharedAudio()->playDefaultEffect();
    m_shop.setVisibleSpinner(false);
    // Stored before the store is called, so that the receiver of a gift is already known to the
    // user data when the payment is made.
    if (m_receiver) {
        UserData::sharedUserData()->setPaymentInfoFriendAccountId(m_receiver->accountId);
        UserData::sharedUserData()->setPaymentInfoFriendName(m_receiver->name);
    }
    ov::OVStoreKitForAndroid* store = ov::OVStoreKitForAndroid::sharedStoreKitForAndroid();
    store->setCallbackPurchaseSucceeded(&m_shop,
                                        [this](const std::string& receipt) { purchaseProductSucceeded(receipt); });
    store->setCallbackPurchaseFailed(&m_shop, [this](const std::string&) { purchaseProductFailed(); });
    const auto list = m_receiver ? CurrencyLayerType::Gift : CurrencyLayerType::Gem;
    // A gift at position 2 reads the key "currency[3].[2].idStringAndroid", as Gift is 3.
    store->purchaseItem(
        ov::config().cstringForKey("currency[%d].[%d].idStringAndroid", list, getCurrencyIndexWithSelectedGemIndex()));
}

// Also the way back in for a retry, which sends the same receipt again. The index and the receiver
// must therefore survive a failed request.
void GemPurchase::purchaseProductSucceeded(const std::string& receipt) {
    if (!engine::verify(m_selectedGemIndex != kNoGemIndex, "Selected gem item's index is not correct."))
        return;
    // Needed again on a retry, because `onRedeemed` has released the shop by then.
    m_shop.setInputLocked(true);
    m_shop.setVisibleSpinner(true);
    const auto onReply = [this, receipt](ResultCode code) { onRedeemed(code, receipt); };
    if (m_receiver)
        ov::OVNetwork::sharedNetwork()->buyGemForGift(m_selectedGemIndex, receipt, m_receiver->accountId, &m_shop,
                                                      onReply);
    else
        ov::OVNetwork::sharedNetwork()->buyGem(m_selectedGemIndex, receipt, &m_shop, onReply);
}

void GemPurchase::purchaseProductFailed() {
    release();
    showAlert(ov::text("lang.CurrencyLayer.purchaseProductFailed.message"));
}

void GemPurchase::onRedeemed(ResultCode code, const std::string& receipt) {
    release();
    // Only these two answers are final. After a lost connection the record stays, and `begin` has
    // it redelivered before it lets the player pay again.
    if (code == ResultCode::Ok || code == ResultCode::Refused)
        UserData::sharedUserData()->removePaymentInfo();

    if (code == ResultCode::Refused)
        offerCustomerService();
    else if (code == ResultCode::Failed)
        offerRetry([this, receipt] { purchaseProductSucceeded(receipt); });
    else if (acceptReply(code))
        complete();
}

void GemPurchase::complete() {
    if (m_receiver)
        tellReceiver();
    else
        showAlert(ov::text("lang.CurrencyLayer._purchaseProductSucceeded.gemSuccess"));
    // Reset last, because `tellReceiver` still looks up the number of gems by this index.
    m_selectedGemIndex = kNoGemIndex;
}

void GemPurchase::offerCustomerService() {
    auto* alert = AlertLayer::create(AlertType::YesNo, ov::text("lang.CurrencyLayer.purchaseProductSucceeded.fail"));
    alert->getMessageLabel()->setFontSize(kRefusalFontSize);
    alert->show([this](engine::Object* result) {
        if (ov::isYes(result))
            ov::openURL(ov::config().cstringForKey("url.customerService"));
        // Runs after a yes as well as a no, so the player also sees the general failure message.
        purchaseProductFailed();
    });
}

// The gems are already redeemed here. Whether the message gets through changes only the text of
// the alert, and closing it hides the shop in both cases.
void GemPurchase::tellReceiver() {
    const int gems = ov::config().intForKey("currency[%d].[%d].gem", CurrencyLayerType::Gift,
                                            getCurrencyIndexWithSelectedGemIndex());
    const auto onSent = [this](bool sent) {
        m_shop.setVisibleSpinner(false);
        showAlert(ov::text(sent ? "lang.CurrencyLayer._purchaseProductSucceeded.giftMessageSuccess"
                                : "lang.CurrencyLayer._purchaseProductSucceeded.giftMessageFail"),
                  [this] { m_shop.hide(); });
    };
    m_shop.setVisibleSpinner(true);
    ov::OVAccount::sharedAccount()->sendMessage(
        m_receiver->accountId, ov::text("lang.CurrencyLayer._purchaseProductSucceeded.giftMessage", gems),
        ov::OVAccountSendMessageType::Gift, &m_shop, onSent);
}

void GemPurchase::release() {
    m_shop.setVisibleSpinner(false);
    m_shop.updateComponents();
    m_shop.setInputLocked(false);
}
