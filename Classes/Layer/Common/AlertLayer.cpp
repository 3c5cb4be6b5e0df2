/*
 * Falls back to the section "alert" when none is named, and passes button touches to MessageBox
 * only while the spinner is hidden.
 */
#include "Layer/Common/AlertLayer.h"

#include "Base/Device/OVSpinner.h"

bool AlertLayer::init(AlertType type, std::string_view message, std::string_view section) {
    return initBox(type, message, section.empty() ? "alert" : section, engine::HAlign::Center);
}

void AlertLayer::onMenuItemTouch(engine::MenuItem* item) {
    if (!ov::OVSpinner::sharedSpinner()->isVisible())
        MessageBox::onMenuItemTouch(item);
}
