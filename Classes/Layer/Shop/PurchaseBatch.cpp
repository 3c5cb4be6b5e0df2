/*
 * Collects purchases in a basket and sends them as one request once the player pauses. `add`
 * restarts the timer, `deferredBuy` checks that sending is possible, and the reply ends in
 * `settle`, or in `settleWithoutShop` if the shop has gone. While `m_isInFlight` is set, no ware
 * is accepted and no second request starts.
 */
#include "Layer/Shop/PurchaseBatch.h"

#include "Base/Config/OVConfig.h"
#include "Base/Device/OVSpinner.h"
#include "Base/Network/OVNetwork.h"
#include "Layer/Common/Alerts.h"
#include "Layer/Common/ServerReply.h"
#include "Scene/HomeScene.h"
#include "engine/actions/Action.h"

using ov::ResultCode;

namespace {

constexpr int kWaitActionTag = 8282;
constexpr float kWaitSeconds = 2;
constexpr float kRetrySeconds = 0.1f;

bool acceptBatchReply(ResultCode code) {
    return acceptReply(code, {.refused = ov::text("lang.StageSceneShopLayer.deferredBuy.notEnoughGold")});
}

/// A map that was picked with a map choice goes back with it.
void takeBack(Basket& basket) {
    // Read before the rollback changes the basket.
    const bool hadMapChoice = basket.toOrder().mapSelectAmount > 0;
    basket.rollBack();
    if (hadMapChoice && HomeScene::running())
        HomeScene::changeMap(-1);
}

/// For a reply that finds the shop gone.
void settleWithoutShop(Basket basket, ResultCode code) {
    hideSpinner();
    if (code == ResultCode::Ok)
        return;
    takeBack(basket);
    if (HomeScene::running())
        acceptBatchReply(code);
}

} // namespace

void PurchaseBatch::add(Ware ware, int price) {
    m_basket.add(ware, price);
    callDeferredBuy(kWaitSeconds);
}

void PurchaseBatch::callDeferredBuy(float seconds) {
    // Without this each purchase would keep its own timer. Purchases at 0, 1 and 2.5 seconds lead
    // to one request at 4.5.
    m_shop.stopActionByTag(kWaitActionTag);
    m_shop.runAfter(seconds, [this] { deferredBuy(); })->setTag(kWaitActionTag);
}

void PurchaseBatch::deferredBuy() {
    if (m_isInFlight || !isPending())
        return;
    if (ov::OVSpinner::sharedSpinner()->isVisible())
        return callDeferredBuy(kRetrySeconds);
    send();
}

// Does not wait for the spinner, since another try would be an action of the shop that is leaving.
void PurchaseBatch::sendOnLeaving() {
    if (!m_isInFlight && isPending() && ov::OVNetwork::sharedNetwork()->isConnected())
        send();
}

// The request belongs to the network, so that a refusal is taken back even if the shop has left by then.
void PurchaseBatch::send() {
    m_shop.stopActionByTag(kWaitActionTag);
    m_isInFlight = true;
    showSpinner();
    // The basket is copied because the batch may be gone with its shop when the answer comes.
    // `this` is touched only while the shop is live.
    const auto onAnswer = [this, shop = ov::Requester(&m_shop), basket = m_basket](ResultCode code) {
        if (shop.isLive())
            onReply(code);
        else
            settleWithoutShop(basket, code);
    };
    ov::OVNetwork* network = ov::OVNetwork::sharedNetwork();
    network->buyItems(m_basket.toOrder(), network, onAnswer, true);
}

void PurchaseBatch::onReply(ResultCode code) {
    if (code != ResultCode::Failed)
        return settle(acceptBatchReply(code));
    hideSpinner();
    const auto retry = [this] {
        // Otherwise `deferredBuy` would return at once. The basket is kept, so the retry sends the
        // same purchases.
        m_isInFlight = false;
        callDeferredBuy(kRetrySeconds);
    };
    askYesNo(ov::text("message.disconnectRetry"), retry, [this] {
        settle(false);
        returnToStart();
    });
}

void PurchaseBatch::settle(bool isConfirmed) {
    if (!isConfirmed)
        takeBack(m_basket);
    // Emptied before the callback, which may leave the shop or ask `isPending` and must find
    // nothing waiting.
    m_basket = {};
    m_isInFlight = false;
    m_onSettled(isConfirmed);
}
