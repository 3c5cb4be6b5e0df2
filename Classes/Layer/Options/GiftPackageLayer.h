#pragma once

#include "Base/Network/ResultCode.h"
#include "Layer/Common/ModalScreen.h"
#include "engine/ui/EditBox.h"

/// The dialog in which the player redeems a gift code. It shows the server's verdict for a moment and closes itself;
/// the gift comes by mail.
class GiftPackageLayer : public ModalScreen {
public:
    enum class Tag { Close = kCloseTag, No, Yes, Field, Background, Result };

    static GiftPackageLayer* create() { return engine::createAndInit<GiftPackageLayer>(); }

    bool init();
    /// Without a click, and input stays on: the player may leave while the code is on its way.
    void onMenuItemTouch(engine::MenuItem* item) override;
    void keyBackClicked() override {}

private:
    void loadBackgroundShadow() override;
    /// `side` is -1 for the left of the middle and 1 for the right.
    void addAnswer(std::string_view name, Tag tag, float side);
    void redeem(std::string code);
    void showResult(ov::ResultCode code);

    engine::EditBox* m_field = nullptr;
    bool m_isSent = false;
};
