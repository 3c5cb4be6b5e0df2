#pragma once

#include "Base/Network/ResultCode.h"
#include "DataManager/RankingManager.h"

#include <string>

class CurrencyLayer;

/// The currency shop's purchase of gems: paid in the platform's store, then redeemed with the receipt on the game
/// server. The shop's input is locked in between. From the payment on the device holds a record of the purchase, which
/// only the server's yes or final no removes, so that whatever else happens the next launch sends it again.
class GemPurchase {
public:
    explicit GemPurchase(CurrencyLayer& shop) : m_shop(shop) {}

    /// Buys that product of the gems' list or, with a receiver, of the gifts' list.
    void begin(int product, RankingUserData* receiver);

private:
    static constexpr int kNoGemIndex = -1;

    void setSelectedGemIndex(bool isGift, int product);
    int getCurrencyIndexWithSelectedGemIndex() const;

    void gemBuyClicked();
    void purchaseProductSucceeded(const std::string& receipt);
    void purchaseProductFailed();
    void onRedeemed(ov::ResultCode code, const std::string& receipt);
    void complete();
    void offerCustomerService();
    void tellReceiver();
    /// Gives the shop back to the player.
    void release();

    CurrencyLayer& m_shop;
    /// The server's number for the product that is being bought.
    int m_selectedGemIndex = kNoGemIndex;
    engine::Ref<RankingUserData> m_receiver;
};
