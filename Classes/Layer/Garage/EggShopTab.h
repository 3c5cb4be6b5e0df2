#pragma once

#include "Layer/Garage/GarageTab.h"

/// The garage's second tab, which sells eggs for gold and for gems; the server decides what is inside. A third egg,
/// for egg points, is on the shelf only when the configuration sets "egg.weird.isOffered".
class EggShopTab : public GarageTab {
public:
    struct Egg;

    using GarageTab::GarageTab;

    void show() override { showEggBuyTab(); }
    void updateComponents() override { updateEgg(); }
    Input onButton(Tag tag, engine::MenuItem* item) override;

private:
    void showEggBuyTab();
    engine::Node* addEgg(const Egg& egg, engine::Point position);
    void updateEgg();

    bool checkFunds(const Egg& egg);
    void buy(const Egg& egg);

    ov::OVLabelTTF* m_eggPoints = nullptr;
};
