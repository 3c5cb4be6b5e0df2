#pragma once

#include "render/backend/Device.h"

#include <functional>

namespace engine::gfx {

/// Pixels on the drawing device, together with the means to make them again: a file to read, a text to draw, quads to
/// paint. That is all it takes for every kind of texture to outlive a lost context.
class DeviceTexture {
public:
    using Source = std::function<Bitmap()>;

    explicit DeviceTexture(Source source, Depth depth = Depth::Bits32);
    DeviceTexture(const DeviceTexture&) = delete;
    DeviceTexture& operator=(const DeviceTexture&) = delete;
    ~DeviceTexture();

    Depth depth() const { return m_depth; }

    /// The device's number for it. The source is asked for the pixels now if they are not there yet.
    unsigned name() {
        if (m_name == 0)
            uploadFromSource();
        return m_name;
    }

    /// Supplies pixels that are already at hand, sparing the source.
    void upload(const Bitmap& bitmap);
    /// Drops the pixels; the source is asked again when they are next needed.
    void discard();

    /// Has something drawn into the texture each time that its pixels were made.
    void setAfterUpload(std::function<void()> paint) { m_afterUpload = std::move(paint); }

private:
    friend class Graphics;

    void uploadFromSource();

    Source m_source;
    std::function<void()> m_afterUpload;
    Depth m_depth;
    unsigned m_name = 0;
};

} // namespace engine::gfx
