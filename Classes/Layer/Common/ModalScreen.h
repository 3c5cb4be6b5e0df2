#pragma once

#include "Base/UI/OVLayerModal.h"
#include "Layer/Common/Screen.h"

/// A screen that opens as a dialog over another. The back key acts as its close button.
class ModalScreen : public ov::OVLayerModal, public Screen {
public:
    static constexpr int kCloseTag = 1;

    ModalScreen() : Screen(static_cast<OVLayer&>(*this)) {}

    bool initWithName(std::string_view name) override {
        setKeypadEnabled(true);
        return OVLayerModal::initWithName(name);
    }

    void keyBackClicked() override { pressButton(kCloseTag); }
};
