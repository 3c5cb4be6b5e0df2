#pragma once

#include "engine/render/DrawCall.h"
#include "render/backend/Bitmap.h"

#include <memory>
#include <span>

namespace engine::gfx {

/// Ignoring them lets a test take the paths that the plainest drivers need.
enum class Extensions { Use, Ignore };

enum class Depth { Bits32, Bits16 };

/// The seam beneath all drawing. Everything above it (sizes, layout, batching, culling, the record of misses) works
/// the same whichever device is in place. Textures and targets are known by number; 0 is none.
class Device {
public:
    /// The most quads that one draw call can carry, indices being 16 bits wide.
    static constexpr std::size_t kMaxQuads = 16384;

    virtual ~Device() = default;

    /// False when pixels are thrown away, so that nobody need go to the trouble of making them.
    virtual bool showsPixels() const = 0;
    virtual int maxTextureSide() const = 0;

    virtual unsigned createTexture(const Bitmap& bitmap, Depth depth) = 0;
    virtual void destroyTexture(unsigned texture) = 0;
    /// A target through which to draw into the texture.
    virtual unsigned createTarget(unsigned texture) = 0;
    virtual void destroyTarget(unsigned target) = 0;

    virtual void clearWindow() = 0;
    virtual void draw(const DrawState& state, std::span<const Quad> quads) = 0;
    /// The window's pixels, bottom row first.
    virtual Bitmap readWindow(int width, int height) = 0;
};

/// Draws with the OpenGL ES 2 context that is current; null when its shaders cannot be built. What it creates belongs
/// to that context and ends with it.
std::unique_ptr<Device> makeGlesDevice(Extensions extensions = Extensions::Use);

/// Draws nothing and needs no context.
std::unique_ptr<Device> makeNullDevice();

} // namespace engine::gfx
