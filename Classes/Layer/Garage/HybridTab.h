#pragma once

#include "Layer/Garage/PairTab.h"

/// The garage's third tab: two vehicles are used up to make, at once, one that may rank higher, and some egg points.
class HybridTab : public PairTab {
public:
    explicit HybridTab(VehicleLayer& garage) : PairTab(garage, Kind::Hybrid) {}

    void show() override { showHybridTab(); }

private:
    void showHybridTab();

    void onPicked() override;
    void start(const Order& order) override;
    void onMade(const Order& order, OwnedVehicle child) override;

    /// For those picks that there are; `currency` is "gold" or "gem".
    int priceIn(std::string_view currency) const;
    static int eggPointBonus(const Order& order);
    static std::string questionFor(const Order& order, int price);
};
