#pragma once

#include "Layer/Shop/Basket.h"
#include "engine/scene/Node.h"

/// Settles the shop's purchases with the server in one request, a little after the last of them, so that the player
/// can tap away without waiting for a reply each time. It tells the player of any failure.
class PurchaseBatch {
public:
    /// `onSettled` hears whether the server confirmed the batch; if not, the batch has been taken back.
    PurchaseBatch(engine::Node& shop, std::function<void(bool isConfirmed)> onSettled)
        : m_shop(shop), m_onSettled(std::move(onSettled)) {}

    /// Whether anything is waiting or under way.
    bool isPending() const { return !m_basket.isEmpty(); }
    /// If not, the batch must be settled first.
    bool accepts(Ware ware) const { return !m_isInFlight && m_basket.accepts(ware); }

    /// Buys one, and starts the wait anew.
    void add(Ware ware, int price);
    /// Sends what is waiting, now or as soon as no other request shows the spinner.
    void deferredBuy();
    /// The same, at once, for a shop that is leaving the screen.
    void sendOnLeaving();

private:
    void callDeferredBuy(float seconds);
    void send();
    void onReply(ov::ResultCode code);
    void settle(bool isConfirmed);

    engine::Node& m_shop;
    std::function<void(bool)> m_onSettled;
    Basket m_basket;
    /// From the request until its reply or, after a lost connection, the player's answer.
    bool m_isInFlight = false;
};
