#pragma once

#include "Layer/Book/BookLayer.h"

#include <set>

/// The book of vehicle types, with those that the player owns in colour. The two great families come first, and two
/// secret types are left out.
class VehicleBookLayer : public BookLayer {
public:
    static VehicleBookLayer* create() { return engine::createAndInit<VehicleBookLayer>(); }

    bool init();

private:
    void updateVehicles();
    bool isFound(int type) const override { return m_ownedTypes.contains(type); }

    std::set<int> m_ownedTypes;
};
