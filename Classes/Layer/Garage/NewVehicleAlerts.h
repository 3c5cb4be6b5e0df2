#pragma once

#include "Layer/Garage/OwnedVehicle.h"

class VehicleLayer;

/// The show with which a new vehicle arrives: an egg that cracks open, then the vehicle's card under a firework. The
/// garage stays dimmed from the first alert to the end of the second.
class NewVehicleAlerts {
public:
    using Callback = std::function<void()>;

    explicit NewVehicleAlerts(VehicleLayer& garage) : m_garage(garage) {}

    void addShadow();

    /// Both alerts. `section` names the egg, such as "newVehicle.goldEgg"; `onHatched` runs between the two.
    void showAlertForEggHatch(std::string_view section, OwnedVehicle vehicle, Callback onHatched = {});
    /// A hybrid comes out of a golden egg when it was paid for with gems.
    void showAlertForHybrid(bool isGolden, OwnedVehicle vehicle, Callback onHatched);
    /// The card alone.
    void showAlertForNewBornVehicle(OwnedVehicle vehicle, Callback onClosed = {});

private:
    VehicleLayer& m_garage;
    engine::Node* m_shadow = nullptr;
};
