/*
 * Joins a device texture to its size in content units and to the factor that turns those units
 * into shares of the picture.
 */
#include "engine/render/Texture.h"

#include "render/backend/DeviceTexture.h"

namespace engine {

Texture::Texture(std::unique_ptr<gfx::DeviceTexture> pixels, Size pixelSize, Size contentSize)
    : m_pixels(std::move(pixels)), m_pixelSize(pixelSize) {
    setContentSize(contentSize);
}

Texture::~Texture() = default;

PixelFormat Texture::getPixelFormat() const {
    return m_pixels->depth() == gfx::Depth::Bits16 ? PixelFormat::RGBA4444 : PixelFormat::RGBA8888;
}

void Texture::setContentSize(Size size) {
    m_contentSize = size;
    // A width of 256 gives 1/256, so 64 units are a quarter of the picture; an empty side gives 0
    // instead of a division by zero.
    m_sharePerUnit = {size.width > 0 ? 1 / size.width : 0, size.height > 0 ? 1 / size.height : 0};
}

void Texture::setWrap(TextureWrap horizontal, TextureWrap vertical) {
    m_repeatsX = horizontal == TextureWrap::Repeat;
    m_repeatsY = vertical == TextureWrap::Repeat;
}

} // namespace engine
