#pragma once

#include "Layer/Common/ModalScreen.h"
#include "engine/ui/EditBox.h"

/// The dialog in which the player names the prince. The keyboard's return key stores the name; the button only closes.
class PrinceNameLayer : public ModalScreen {
public:
    enum class Tag { Ok = kCloseTag };

    static PrinceNameLayer* create() { return engine::createAndInit<PrinceNameLayer>(); }

    bool init();

private:
    Input onButton(int tag, engine::MenuItem* item) override;
    static void editBoxReturn(engine::EditBox* field);
};
