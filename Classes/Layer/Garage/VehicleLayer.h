#pragma once

#include "Layer/Common/ModalScreen.h"
#include "Layer/Garage/BreedTab.h"
#include "Layer/Garage/EggShopTab.h"
#include "Layer/Garage/HybridTab.h"
#include "Layer/Garage/NewVehicleAlerts.h"
#include "Layer/Garage/NewVehicleMarks.h"
#include "Layer/Garage/VehicleGridTab.h"
#include "Layer/Shop/CurrencyLayerType.h"

/// The garage, where the player chooses, feeds, buys, crosses and breeds vehicles. This class is the frame around its
/// four tabs and keeps what they share: the marks of new vehicles, and the choice of the one to ride, which is stored
/// only when the garage closes.
class VehicleLayer : public ModalScreen {
public:
    using Tag = GarageTag;

    static VehicleLayer* create() { return engine::createAndInit<VehicleLayer>(); }

    bool init();
    using ModalScreen::show;
    void show(CloseCallback onClose = {}) override;
    void setTouchEnabled(bool enabled) override;

    /// Brings the open tab up to date with the choice and the player's data.
    void updateComponents() { m_tab->updateComponents(); }
    void updateCurrencyStatus();

    // For the tabs.

    bool isShowing(const GarageTab& tab) const { return m_tab == &tab; }
    /// Puts an empty layer in place of the tab's content.
    ov::OVLayer* replaceTabContent();
    /// While locked, touch is off and no closing alert can switch it on.
    void setTouchLocked(bool locked);

    int getSelectedVehicleIndex() const { return m_selectedVehicleIndex; }
    void setSelectedVehicleIndex(int slot) { m_selectedVehicleIndex = slot; }
    void dropChoiceOf(OwnedVehicle vehicle);
    /// For a vehicle that was given up or used up.
    void forget(OwnedVehicle vehicle);

    NewVehicleMarks& getNewMarks() { return m_newMarks; }
    NewVehicleAlerts& getAlerts() { return m_alerts; }

    /// Whether the player has that much gold, or that many gems. If not, the currency shop is offered.
    bool checkFunds(CurrencyLayerType currency, int price);

private:
    Input onButton(int tag, engine::MenuItem* item) override;

    void addBackground();
    ov::OVLabelTTF* addCurrency(std::string_view name, Tag iconTag, Tag amountTag);
    void addTabs();
    void selectTab(int index);

    void showTip();
    void close();
    void apply();

    int m_selectedVehicleIndex = OwnedVehicle::kNoSlot;
    int m_riddenVehicleIndex = OwnedVehicle::kNoSlot; ///< The one that the hero sits on.
    bool m_isTouchLocked = false;
    ov::OVLabelTTF* m_gold = nullptr;
    ov::OVLabelTTF* m_gems = nullptr;

    NewVehicleMarks m_newMarks;
    NewVehicleAlerts m_alerts{*this};
    VehicleGridTab m_gridTab{*this};
    EggShopTab m_eggTab{*this};
    HybridTab m_hybridTab{*this};
    BreedTab m_breedTab{*this};
    std::array<GarageTab*, 4> m_tabs{&m_gridTab, &m_eggTab, &m_hybridTab, &m_breedTab};
    GarageTab* m_tab = &m_gridTab;
};
