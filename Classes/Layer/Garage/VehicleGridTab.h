#pragma once

#include "Layer/Garage/GarageTab.h"
#include "Layer/Garage/VehicleCard.h"

/// The garage's first tab: all vehicles in a grid, and beside it the card of one, which can be chosen to ride, fed or
/// given up.
class VehicleGridTab : public GarageTab {
public:
    using GarageTab::GarageTab;

    void show() override { reloadVehicles(); }
    void updateComponents() override;
    Input onButton(Tag tag, engine::MenuItem* item) override;

private:
    struct Cell {
        OwnedVehicle vehicle;
        engine::Node* ridingMark;
        ov::OVLabelTTF* level;
    };

    void reloadVehicles();
    void addBackground();
    void addGrid(const std::vector<OwnedVehicle>& vehicles, int highlighted);
    void addCell(const Layout& place, OwnedVehicle vehicle, int markZOrder);
    void addChoiceButtons();

    void changeCard(OwnedVehicle vehicle);
    void changeCardWithFlip(OwnedVehicle vehicle);
    void choose(int slot);

    void offerFeeding(OwnedVehicle vehicle);
    void feed(OwnedVehicle vehicle);
    void giveUp(OwnedVehicle vehicle);

    std::vector<Cell> m_cells;
    std::optional<VehicleCard> m_card;
    engine::Node* m_highlight = nullptr;
    engine::MenuItem* m_choose = nullptr;
    engine::MenuItem* m_cancelChoice = nullptr;
    engine::Node* m_chosenMark = nullptr;
};
