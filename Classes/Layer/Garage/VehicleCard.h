#pragma once

#include "Layer/Common/Layout.h"
#include "Layer/Garage/OwnedVehicle.h"
#include "engine/render/ProgressBar.h"

/// The large card of one vehicle, with its rank, its figures and the buttons that feed it and give it up. For a slot
/// without a vehicle it is a blank card.
class VehicleCard {
public:
    /// What any showing of a vehicle's card has on top of its picture.
    struct Face {
        /// `centre` places things around the middle of the picture.
        Face(const Layout& centre, OwnedVehicle vehicle, int level);

        ov::OVLabelTTF* coreStat;
        ov::OVLabelTTF* defaultStat;
        ov::OVLabelTTF* level;
    };

    /// Adds the card to the menu of `layer`, which `page` fills.
    VehicleCard(const Layout& page, ov::OVLayer& layer, OwnedVehicle vehicle);

    OwnedVehicle getVehicle() const { return m_vehicle; }
    engine::Node* getNode() const { return m_node; }

    /// Shows the vehicle's present figures.
    void update();

private:
    void addButtons(const Layout& page, ov::OVLayer& layer, engine::Point centre);

    OwnedVehicle m_vehicle;
    engine::MenuItem* m_node = nullptr;
    std::optional<Face> m_face;
    engine::MenuItem* m_feed = nullptr;
    ov::OVLabelTTF* m_feedPrice = nullptr;
    ov::OVLabelTTF* m_attackPower = nullptr;
    engine::ProgressBar* m_expBar = nullptr;
};
