#pragma once

#include "Layer/Common/ModalScreen.h"

/// The book of all vehicle types.
class VehicleBookLayer : public ModalScreen {
public:
    static VehicleBookLayer* create() { return engine::createAndInit<VehicleBookLayer>(); }
    bool init() { return initWithName("vehicleBook"); }
    void keyBackClicked() override { hide(); }
};
