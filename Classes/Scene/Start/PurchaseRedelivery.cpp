/*
 * Works through the payment records kept in UserData, one request at a time. redeliverPurchases
 * looks up the newest usable record and redeem sends it; a reply of Ok or Refused deletes it, and
 * the callback looks up the next one and calls redeem again. The records themselves are the queue,
 * so a run that stops halfway resumes with whatever is left. The caller's done ends the chain and
 * receives the outcome.
 */
#include "Scene/Start/PurchaseRedelivery.h"

#include "Base/Account/OVAccount.h"
#include "Base/Config/OVConfig.h"
#include "Base/Network/OVNetwork.h"
#include "DataManager/GemProducts.h"
#include "DataManager/UserData.h"
#include "Layer/Common/Alerts.h"
#include "Layer/Common/ServerReply.h"

using ov::ResultCode;

namespace {

struct Purchase {
    int gemIndex;
    std::string receipt;
    std::string friendId;
    std::string friendName;

    // Reads the table without a check, so gemIndex must have passed isGemIndex, as newestPurchase
    // sees to.
    bool isGift() const { return GemProducts::gemIndexToIsGift[gemIndex] != 0; }
};

/// Drops the records on the way that name no product.
std::optional<Purchase> newestPurchase() {
    UserData* userData = UserData::sharedUserData();
    while (const std::optional<std::string> receipt = userData->getPaymentInfoString()) {
        if (const int gemIndex = userData->getPaymentInfoGemIndex(); GemProducts::isGemIndex(gemIndex))
            return Purchase{gemIndex, *receipt, userData->getPaymentInfoFriendAccountId().value_or(""),
                            userData->getPaymentInfoFriendName().value_or("")};
        userData->removePaymentInfo();
    }
    return std::nullopt;
}

// The alert gets done as its callback whether or not the message was sent, so a failed message
// does not hold up the purchases after it.
void tellFriend(const Purchase& gift, ov::Requester owner, std::function<void()> done) {
    const int gems = ov::config().intForKey("currency[%d].[%d].gem", GemProducts::kGiftList,
                                            GemProducts::getCurrencyIndexWithGemIndex(gift.gemIndex));
    ov::OVAccount* account = ov::OVAccount::sharedAccount();
    const std::string message =
        ov::text("lang.StartScene.checkEventAndPurchases.gift", account->getName(), gift.friendName, gems);
    account->sendMessage(gift.friendId, message, ov::OVAccountSendMessageType::Gift, owner, [=](bool sent) {
        hideSpinner();
        showAlert(ov::text(sent ? "lang.StartScene.checkEventAndPurchases.giftSuccess"
                                : "lang.StartScene.checkEventAndPurchases.giftFail",
                           gift.friendName, gems),
                  done);
    });
}

void redeem(const Purchase& purchase, ov::Requester owner, const std::function<void(Redelivery)>& done) {
    const auto goOn = [=] {
        if (const std::optional<Purchase> older = newestPurchase())
            redeem(*older, owner, done);
        else
            done(Redelivery::Answered);
    };
    const auto onReply = [=](ResultCode code) {
        // The record stays and the chain ends here, because newestPurchase would return this same
        // record again. With three records answered Ok, Refused and Failed, two are deleted, the
        // third is kept and done gets Unreachable.
        if (code != ResultCode::Ok && code != ResultCode::Refused) {
            done(code == ResultCode::Failed ? Redelivery::Unreachable : Redelivery::Answered);
            return;
        }
        // Must come before goOn, which would otherwise find and send this purchase once more.
        UserData::sharedUserData()->removePaymentInfo();
        if (code == ResultCode::Ok && purchase.isGift() && !purchase.friendId.empty() && !purchase.friendName.empty())
            tellFriend(purchase, owner, goOn);
        else
            goOn();
    };

    ov::OVNetwork* network = ov::OVNetwork::sharedNetwork();
    if (purchase.isGift())
        network->buyGemForGift(purchase.gemIndex, purchase.receipt, purchase.friendId, owner, onReply);
    else
        network->buyGem(purchase.gemIndex, purchase.receipt, owner, onReply);
}

} // namespace

void redeliverPurchases(ov::Requester owner, std::function<void(Redelivery)> done) {
    if (const std::optional<Purchase> purchase = newestPurchase())
        redeem(*purchase, owner, done);
    else
        done(Redelivery::NothingPending);
}
