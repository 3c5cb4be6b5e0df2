/*
 * Makes a node's tint from its displayed colour and opacity, premultiplied only when the node is
 * translucent and asks for it.
 */
#include "engine/render/Brush.h"

#include "engine/scene/Node.h"

namespace engine {

Tint tintOf(const Node& node) {
    const Color3 color = node.getDisplayedColor();
    const std::uint8_t opacity = node.getDisplayedOpacity();
    if (opacity < 255 && node.isOpacityModifyRGB())
        return premultiplied(color, opacity);
    return {color.r, color.g, color.b, opacity};
}

} // namespace engine
