/*
 * Keeps a laid-out text as a texture whose pixels are made by a callback into render() when the
 * device texture needs them, and thrown away when the density changes.
 */
#include "text/TextTexture.h"

#include "engine/render/Renderer.h"
#include "render/backend/DeviceTexture.h"
#include "render/backend/Graphics.h"

namespace engine::text {

// The base class is built before m_layout, so it still reads the sizes from the parameter, which
// is moved from only afterwards.
TextTexture::TextTexture(TextLayout layout)
    : Texture(std::make_unique<gfx::DeviceTexture>([this] { return render(); }), {}, {layout.width(), layout.height()}),
      m_layout(std::move(layout)) {
    TextTexture::setPixelsPerUnit(Renderer::instance().getPixelsPerUnit());
}

void TextTexture::setPixelsPerUnit(float pixelsPerUnit) {
    if (pixelsPerUnit == m_wantedPixelsPerUnit)
        return;
    m_wantedPixelsPerUnit = pixelsPerUnit;

    const Size size = getContentSize();
    const auto largestSide = float(gfx::Graphics::shared().device().maxTextureSide() - 1);
    // Lowers the density when the longer side would not fit: with 4095 pixels to spend, a text
    // 5000 units wide gets at most 0.819 pixels per unit.
    m_pixelsPerUnit = std::min(pixelsPerUnit, largestSide / std::max({size.width, size.height, 1.f}));
    const auto cover = [this](float units) { return std::max(1.f, std::ceil(units * m_pixelsPerUnit)); };
    m_pixelSize = {cover(size.width), cover(size.height)};
    // The last row and column may stick out a little, which keeps every texel on exactly one pixel of the window.
    m_sharePerUnit = {m_pixelsPerUnit / m_pixelSize.width, m_pixelsPerUnit / m_pixelSize.height};
    // The old pixels have the old density, so they must go for render() to be asked again.
    m_pixels->discard();
}

gfx::Bitmap TextTexture::render() const {
    return m_layout.render(m_pixelsPerUnit, int(m_pixelSize.width), int(m_pixelSize.height));
}

} // namespace engine::text
