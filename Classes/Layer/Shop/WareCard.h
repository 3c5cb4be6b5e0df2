#pragma once

#include "Layer/Common/Layout.h"
#include "Layer/Shop/Ware.h"

/// The card below the shop's shelves. It describes the selected ware and holds its price and the buy button; for the
/// map choice it also shows the map of the next run, between the arrows that change it.
class WareCard {
public:
    WareCard(ov::OVLayer& shop, const Layout& layout);

    void show(Ware ware);

private:
    void describeUpgrade();
    void describeConsumable(const Consumable& item);
    void showPrice(std::optional<int> price);
    void resetMapButtonImage(bool visible);

    ov::OVLayer& m_shop;
    Layout m_layout;
    ov::OVLabelTTF* m_name;
    ov::OVLabelTTF* m_description;
    ov::OVLabelTTF* m_mapDescription;
    ov::OVLabelTTF* m_warning;
    ov::OVLabelTTF* m_mapIntro;
    ov::OVLabelTTF* m_price;
    engine::Node* m_priceIcon;
    engine::MenuItem* m_buy;
    engine::Node* m_map = nullptr;
    /// The frame and the arrows.
    std::vector<engine::Node*> m_mapChooser;
};
