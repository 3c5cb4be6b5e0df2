#pragma once

#include "Base/Config/OVConfig.h"
#include "Layer/Common/AlertWithSpriteLayer.h"

#include <algorithm>

/// Shows the general tip that explains a screen, such as "skinLayerTip". It stays until the player closes it.
inline void showScreenTip(std::string_view name) {
    const int number = std::max(ov::config().intForKey("playerTip.%s.tipIndex", name), 0);
    AlertWithSpriteLayer::create(AlertType::Ok, ov::text(ov::KeyPath("playerTip.text.common[%d]", number)), "playerTip",
                                 {.picture = ov::text("playerTip.spriteFormatter", 0, number)})
        ->show();
}
