#pragma once

#include "Layer/Garage/PairTab.h"
#include "engine/render/ProgressBar.h"

/// The garage's fourth tab: two vehicles of different types sit on an egg, which hatches for free when its time is
/// up, or earlier for gems. The countdown runs whichever tab is open, to show the badge on this tab's button.
class BreedTab : public PairTab {
public:
    explicit BreedTab(VehicleLayer& garage) : PairTab(garage, Kind::Breed) {}

    /// Adds what outlasts the page, the badge and the hatch button, and starts the countdown.
    void install(engine::Node* tabButton);

    void show() override { showBreedTab(); }
    void leave() override { m_hatchButton->setVisible(false); }
    Input onButton(Tag tag, engine::MenuItem* item) override;

    /// The gems that it costs to hatch with so many seconds left.
    static int hatchPrice(int remainingSeconds);

private:
    void showBreedTab();
    void showBreedTabProgress();
    void addShadow();
    void updateBreedingStatus();
    void updateHatchButton(int remainingSeconds);

    void start(const Order& order) override;
    void onMade(const Order& order, OwnedVehicle child) override;
    void offerHatching();
    void hatchBreeded(int gems);

    engine::Node* m_badge = nullptr;
    engine::MenuItem* m_hatchButton = nullptr;
    ov::OVLabelTTF* m_hatchPrice = nullptr;
    bool m_isHatchFree = false; ///< Which look the button has.
    engine::ProgressBar* m_bar = nullptr;
    ov::OVLabelTTF* m_timer = nullptr;
};
