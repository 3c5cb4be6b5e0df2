#pragma once

#include "Layer/Common/ModalScreen.h"

/// The garage.
class VehicleLayer : public ModalScreen {
public:
    static VehicleLayer* create() { return engine::createAndInit<VehicleLayer>(); }
    bool init() { return initWithName("vehicle"); }
    void keyBackClicked() override { hide(); }
};
