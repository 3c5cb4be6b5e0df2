#pragma once

#include <cstdint>

namespace engine {

struct Color3 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color3&) const = default;
};

constexpr Color3 kWhite{255, 255, 255};
constexpr Color3 kBlack{0, 0, 0};

/// A colour with alpha, each channel from 0 to 1.
struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;
};

enum class BlendFactor : std::uint8_t {
    Zero,
    One,
    SourceColor,
    OneMinusSourceColor,
    SourceAlpha,
    OneMinusSourceAlpha,
    DestinationColor,
    OneMinusDestinationColor,
    DestinationAlpha,
    OneMinusDestinationAlpha,
};

/// How a quad is mixed into what is already drawn. Textures hold premultiplied alpha.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    constexpr bool operator==(const Blend&) const = default;
};

constexpr Blend kBlendNormal{};
constexpr Blend kBlendAdditive{BlendFactor::SourceAlpha, BlendFactor::One};
constexpr Blend kBlendScreen{BlendFactor::OneMinusDestinationColor, BlendFactor::One};

} // namespace engine
