#pragma once

#include <array>
#include <cstdint>
#include <vector>

/// What the renderer hands to the graphics device. The game has no need of these; benchmarks replay them.
namespace engine::gfx {

struct Vertex {
    float x, y; ///< In the design units of the surface drawn on.
    float u, v;
    std::array<std::uint8_t, 4> rgba; ///< Premultiplied.
};

/// Bottom left, bottom right, top left, top right.
using Quad = std::array<Vertex, 4>;

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Where quads land: the window or a texture.
struct Surface {
    unsigned target = 0; ///< 0 is the window.
    PixelRect viewport;
    float width = 1, height = 1; ///< The design units that span the viewport.
    bool topDown = false;        ///< Textures keep their top row first, the window its bottom row.

    bool operator==(const Surface&) const = default;
};

/// How quads are filled. Consecutive quads of one material go out as one draw call.
struct Material {
    unsigned texture = 0;
    unsigned blendSource = 0, blendDestination = 0; ///< OpenGL's values.
    bool repeatX = false, repeatY = false;

    bool operator==(const Material&) const = default;
};

struct DrawState {
    Surface surface;
    bool clipped = false;
    PixelRect clip;
    Material material;
};

struct DrawCall {
    DrawState state;
    std::vector<Quad> quads;
};

} // namespace engine::gfx
