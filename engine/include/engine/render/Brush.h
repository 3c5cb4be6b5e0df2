#pragma once

#include "engine/core/Color.h"

#include <array>

namespace engine {

class Node;
class Texture;

/// Red, green, blue and alpha, by which a texture's pixels are multiplied.
using Tint = std::array<std::uint8_t, 4>;

constexpr std::uint8_t multiplyChannels(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

constexpr Tint premultiplied(Color3 color, std::uint8_t opacity) {
    return {multiplyChannels(color.r, opacity), multiplyChannels(color.g, opacity), multiplyChannels(color.b, opacity),
            opacity};
}

/// The tint for the node's displayed colour and opacity.
Tint tintOf(const Node& node);

/// What a quad is filled with. Without a texture nothing is drawn.
struct Brush {
    Texture* texture = nullptr;
    Tint tint{255, 255, 255, 255};
    Blend blend;
};

} // namespace engine
