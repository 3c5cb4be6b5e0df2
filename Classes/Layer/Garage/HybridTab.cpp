/*
 * Turns two picked vehicles into one. Each change of picks arrives in onPicked, which shows both
 * prices anew; start refuses the vehicle in use, checks the funds and asks a question that names
 * the price, the rank to expect and the egg points. After the server's work onMade removes the
 * parents from the garage and plays the hatching show. The price is computed from the current
 * picks, both for display and for the order.
 */
#include "Layer/Garage/HybridTab.h"

#include "Base/Config/OVConfig.h"
#include "Layer/Garage/VehicleLayer.h"

#include <cmath>

using Side = PairLists::Side;

namespace {

constexpr int kMarkZOrder = 100;
constexpr double kGemBonusFactor = 1.5;

} // namespace

void HybridTab::showHybridTab() {
    openPairPage();
    page().addSprite("hybrid.mark", {.z = kMarkZOrder});
}

void HybridTab::onPicked() {
    showPrices(priceIn("gold"), priceIn("gem"));
}

// Adds one configured price per pick, looked up by the vehicle's rank. An empty side adds nothing,
// so no picks give 0.
int HybridTab::priceIn(std::string_view currency) const {
    int price = 0;
    for (const Side side : {Side::Left, Side::Right})
        if (const std::optional<OwnedVehicle> pick = m_lists->getPick(side))
            price += ov::config().int0ForKey("vehicleHybrid.%s[%d]", currency, pick->rank());
    return price;
}

void HybridTab::start(const Order& order) {
    const OwnedVehicle choice(m_garage.getSelectedVehicleIndex());
    // The vehicle selected in the garage must not be used up. Closing the alert clears the side
    // that holds it, and onPicked then lowers the prices to those of the remaining pick.
    if (choice == order.left || choice == order.right) {
        const Side side = choice == order.left ? Side::Left : Side::Right;
        showAlert(ov::text("lang.VehicleLayer.onMenuItemTouch.ridingAlready"), [this, side] {
            m_lists->pick(side, std::nullopt);
            onPicked();
        });
        return;
    }
    const int price = priceIn(order.isForGems() ? "gem" : "gold");
    if (m_garage.checkFunds(order.currency, price))
        confirm(order, questionFor(order, price));
}

// The mean worth of the parents, rounded up to a multiple of ten: 30 and 45 give 37.5, hence 40.
// Paying with gems makes it half as much again, 60; as the base is a multiple of ten, the cast
// cuts off no fraction.
int HybridTab::eggPointBonus(const Order& order) {
    const double meanWorth = (order.left.calcEggPointToAdd() + order.right.calcEggPointToAdd()) * 0.5;
    const int bonus = static_cast<int>(std::ceil(meanWorth / 10)) * 10;
    return order.isForGems() ? static_cast<int>(bonus * kGemBonusFactor) : bonus;
}

std::string HybridTab::questionFor(const Order& order, int price) {
    const OwnedVehicle& left = order.left;
    const OwnedVehicle& right = order.right;
    const char* currency = order.isForGems() ? "Gem" : "Gold";
    const auto letter = OwnedVehicle::rankLetter;

    // Two of a kind keep the better rank at least; two of different kinds only the worse.
    if (left.type() == right.type()) {
        const int rank = std::max(left.rank(), right.rank());
        // The top rank has texts of its own, chosen by the suffix. They receive the same values in
        // the same order, so a changed argument list affects both variants.
        const ov::KeyPath key("message.hybridSameTypeWarning%s%s", currency, rank == OwnedVehicle::kTopRank ? "S" : "");
        return ov::text(key, left.name(), letter(left.rank()), right.name(), letter(right.rank()), price, left.name(),
                        letter(rank), eggPointBonus(order));
    }
    const int rank = std::min(left.rank(), right.rank());
    const ov::KeyPath key("message.hybridConfirm%s%s", currency, rank == OwnedVehicle::kTopRank ? "SS" : "");
    return ov::text(key, left.name(), letter(left.rank()), right.name(), letter(right.rank()), price, left.name(),
                    right.name(), letter(rank), eggPointBonus(order));
}

void HybridTab::onMade(const Order& order, OwnedVehicle child) {
    m_garage.forget(order.left);
    m_garage.forget(order.right);
    m_garage.getNewMarks().add(child.slot());
    countForChallenges(ChallengeEvent::HybridMade);
    // The page is rebuilt between the egg and the card, while the garage is still dimmed.
    m_garage.getAlerts().showAlertForHybrid(order.isForGems(), child, [this] { showHybridTab(); });
}
