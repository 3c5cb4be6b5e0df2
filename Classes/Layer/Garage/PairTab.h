#pragma once

#include "DataManager/Challenges/ChallengeEntity.h"
#include "Layer/Garage/GarageTab.h"
#include "Layer/Garage/PairLists.h"
#include "Layer/Shop/CurrencyLayerType.h"

/// What the hybrid tab and the breed tab share: two lists to pick a pair from, a start button for gold and one for
/// gems, a question, and the request that follows it.
class PairTab : public GarageTab {
public:
    Input onButton(Tag tag, engine::MenuItem* item) override;

protected:
    enum class Kind { Hybrid, Breed };

    /// A pair, and how it is paid for.
    struct Order {
        OwnedVehicle left;
        OwnedVehicle right;
        CurrencyLayerType currency;

        bool isForGems() const { return currency == CurrencyLayerType::Gem; }
    };

    PairTab(VehicleLayer& garage, Kind kind) : GarageTab(garage), m_kind(kind) {}

    /// Builds the page with its start buttons and lists.
    void openPairPage();
    void showPrices(int gold, int gems);
    /// Sends the order if the player agrees, and calls `onMade` with the new vehicle.
    void confirm(const Order& order, std::string_view question);
    static void countForChallenges(ChallengeEvent event);

    virtual void onPicked() {}
    /// Must end in a dialog: a refusal, or `confirm`.
    virtual void start(const Order& order) = 0;
    virtual void onMade(const Order& order, OwnedVehicle child) = 0;

    std::optional<PairLists> m_lists;

private:
    std::string_view prefix() const { return m_kind == Kind::Hybrid ? "hybrid" : "breed"; }
    ov::OVLabelTTF* addStartButton(std::string_view currency, std::string_view priceOffsetKey, Tag tag);
    void createVehicleListToHybridOrBreed();
    void startWith(CurrencyLayerType currency);
    void send(const Order& order);

    Kind m_kind;
    ov::OVLabelTTF* m_goldPrice = nullptr;
    ov::OVLabelTTF* m_gemPrice = nullptr;
};
