#pragma once

#include "Layer/Common/MessageBox.h"

/// The plain message box, laid out by the section "alert" unless another is named. Alerts.h opens one in a call.
class AlertLayer : public MessageBox {
public:
    static AlertLayer* create(AlertType type, std::string_view message, std::string_view section = {}) {
        return engine::createAndInit<AlertLayer>(type, message, section);
    }

    bool init(AlertType type, std::string_view message, std::string_view section);

    /// Ignored while a request shows the spinner.
    void onMenuItemTouch(engine::MenuItem* item) override;
};
