#include "Layer/Shop/PurchaseBatch.h"

#include "Base/Config/OVConfig.h"
#include "Base/Device/OVSpinner.h"
#include "Base/Network/OVNetwork.h"
#include "Layer/Common/Alerts.h"
#include "Layer/Common/ServerReply.h"
#include "Scene/HomeScene.h"
#include "engine/actions/Action.h"

#include <utility>

using ov::ResultCode;

namespace {

constexpr int kWaitActionTag = 8282;
constexpr float kWaitSeconds = 2;
constexpr float kRetrySeconds = 0.1f;

bool acceptBatchReply(ResultCode code) {
    return acceptReply(code, {.refused = ov::text("lang.StageSceneShopLayer.deferredBuy.notEnoughGold")});
}

} // namespace

void PurchaseBatch::add(Ware ware, int price) {
    m_basket.add(ware, price);
    callDeferredBuy(kWaitSeconds);
}

void PurchaseBatch::callDeferredBuy(float seconds) {
    m_shop.stopActionByTag(kWaitActionTag);
    m_shop.runAfter(seconds, [this] { deferredBuy(); })->setTag(kWaitActionTag);
}

void PurchaseBatch::deferredBuy() {
    if (m_isInFlight || !isPending())
        return;
    if (ov::OVSpinner::sharedSpinner()->isVisible())
        return callDeferredBuy(kRetrySeconds);
    m_shop.stopActionByTag(kWaitActionTag);
    m_isInFlight = true;
    showSpinner();
    ov::OVNetwork::sharedNetwork()->buyItems(
        m_basket.toOrder(), &m_shop, [this](ResultCode code) { onReply(code); }, true);
}

void PurchaseBatch::onReply(ResultCode code) {
    if (code != ResultCode::Failed)
        return settle(acceptBatchReply(code));
    hideSpinner();
    const auto retry = [this] {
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
        m_basket.rollBack();
    m_basket = {};
    m_isInFlight = false;
    m_onSettled(isConfirmed);
}

void PurchaseBatch::sendOnLeaving() {
    m_shop.stopActionByTag(kWaitActionTag);
    ov::OVNetwork* network = ov::OVNetwork::sharedNetwork();
    if (m_isInFlight || !isPending() || !network->isConnected())
        return;
    const ov::ItemOrder order = m_basket.toOrder();
    const auto onLateReply = [basket = std::exchange(m_basket, {})](ResultCode code) mutable {
        hideSpinner();
        if (code == ResultCode::Ok)
            return;
        basket.rollBack();
        if (HomeScene::running())
            acceptBatchReply(code);
    };
    showSpinner();
    network->buyItems(order, network, onLateReply, true);
}
