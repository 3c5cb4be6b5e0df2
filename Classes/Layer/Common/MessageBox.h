#pragma once

#include "Base/Core/OVBool.h"
#include "Base/UI/OVLayerModal.h"
#include "Layer/Common/Layout.h"

enum class AlertType { Ok = 0, YesNo = 1, NoButtons = 2 };

/// What the alerts share: a message, an ok button or a yes and a no button, and OVBool::true_() or false_() as the
/// result. The back key means ok, or no. The busy spinner is hidden while a box is up, however it closes.
class MessageBox : public ov::OVLayerModal {
public:
    enum class Button { Ok = 1, Yes = 2, No = 3 };

    AlertType getType() const { return m_type; }
    engine::Label* getMessageLabel() const { return m_messageLabel; }

    virtual void onMenuItemTouch(engine::MenuItem* item);
    void keyBackClicked() override;
    void hide(engine::Object* result = nullptr) override;

protected:
    bool initBox(AlertType type, std::string_view message, std::string_view section, engine::HAlign alignment);
    Layout layout();
    /// Sets a message that is too long for its box in smaller type.
    void fitMessage();

private:
    AlertType m_type = AlertType::Ok;
    engine::Label* m_messageLabel = nullptr;
    std::optional<bool> m_wasSpinnerVisible; ///< Until it is restored.
};
