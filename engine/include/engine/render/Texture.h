#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

namespace gfx {
class DeviceTexture;
}

/// Sprite sheets and bitmap fonts are described at this density, whatever size their picture has.
constexpr float kArtPixelsPerUnit = 2;

enum class PixelFormat { RGBA8888, RGBA4444 };
enum class TextureWrap { Clamp, Repeat };

/// A picture on the GPU, with premultiplied alpha and smooth filtering. Get one from the TextureCache.
class Texture : public Object {
public:
    Texture(std::unique_ptr<gfx::DeviceTexture> pixels, Size pixelSize, Size contentSize);
    ~Texture() override;

    Size getPixelSize() const { return m_pixelSize; }

    /// In design units: the pixel size over the content scale factor, unless a sheet or font has set it.
    Size getContentSize() const { return m_contentSize; }
    void setContentSize(Size size);

    PixelFormat getPixelFormat() const;

    /// What a texture rectangle shows beyond the picture's edges. Any size of picture can repeat.
    void setWrap(TextureWrap horizontal, TextureWrap vertical);

    /// A texture that is drawn rather than loaded, such as a text, is made anew for this density.
    virtual void setPixelsPerUnit(float /*pixelsPerUnit*/) {}

protected:
    std::unique_ptr<gfx::DeviceTexture> m_pixels;
    Size m_pixelSize;
    Point m_sharePerUnit; ///< How much of the picture's width and height one design unit covers.

private:
    friend class Renderer;

    Size m_contentSize;
    bool m_repeatsX = false;
    bool m_repeatsY = false;
};

} // namespace engine
