/*
 * Builds an Ok or a YesNo box, with or without an icon, and shows it with callbacks for the
 * answer. Each public function makes its box and hands it to `present`, which alone deals with the
 * result. The Ok alerts pass their one callback as the yes answer and an empty one as the no
 * answer.
 */
#include "Layer/Common/Alerts.h"

#include "Base/Config/OVConfig.h"
#include "Base/Core/OVBool.h"
#include "Layer/Common/AlertLayer.h"
#include "Layer/Common/ImageAlertLayer.h"

namespace {

void present(MessageBox* box, std::function<void()> onYes, std::function<void()> onNo) {
    box->show([onYes = std::move(onYes), onNo = std::move(onNo)](engine::Object* result) {
        // An empty std::function counts as false here, so an answer without a callback is simply
        // ignored.
        if (const auto& answer = ov::isYes(result) ? onYes : onNo)
            answer();
    });
}

ImageAlertLayer* iconBox(AlertType type, std::string_view icon, std::string_view message) {
    // The point (0, 0) tells ImageAlertLayer to keep its section's position, so an icon needs no
    // position key.
    return ImageAlertLayer::create(type, message, ov::config().cstringForKey("icon.%s.image", icon),
                                   ov::config().hasKey("icon.%s.position", icon)
                                       ? ov::config().pointForKey("icon.%s.position", icon)
                                       : engine::Point());
}

} // namespace

void showAlert(std::string_view message, std::function<void()> onClosed) {
    present(AlertLayer::create(AlertType::Ok, message), std::move(onClosed), {});
}

void askYesNo(std::string_view message, std::function<void()> onYes, std::function<void()> onNo) {
    present(AlertLayer::create(AlertType::YesNo, message), std::move(onYes), std::move(onNo));
}

void showIconAlert(std::string_view icon, std::string_view message, std::function<void()> onClosed) {
    present(iconBox(AlertType::Ok, icon, message), std::move(onClosed), {});
}

void askYesNoWithIcon(std::string_view icon, std::string_view message, std::function<void()> onYes,
                      std::function<void()> onNo) {
    present(iconBox(AlertType::YesNo, icon, message), std::move(onYes), std::move(onNo));
}
