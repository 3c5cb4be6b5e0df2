#pragma once

#include "Layer/Common/MessageBox.h"

/// A message box with an icon beside its text, laid out by the section "imageAlert".
class ImageAlertLayer : public MessageBox {
public:
    /// Without a picture that loads, or with the position (0, 0), the section's own is used.
    static ImageAlertLayer* create(AlertType type, std::string_view message, std::string_view picture = {},
                                   engine::Point position = {}) {
        return engine::createAndInit<ImageAlertLayer>(type, message, picture, position);
    }

    bool init(AlertType type, std::string_view message, std::string_view picture, engine::Point position);
};
