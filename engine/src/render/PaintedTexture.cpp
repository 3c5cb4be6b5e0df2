/*
 * Records the quads of painted nodes and replays them into a device texture. paint and a change of
 * density only discard the pixels; redraw, which runs after an upload, fills them again from the
 * strokes.
 */
#include "render/PaintedTexture.h"

#include "render/backend/DeviceTexture.h"
#include "render/backend/Graphics.h"

namespace engine {
namespace {

// Keeps the content size in units beside the pixel size, so strokes recorded at one density replay
// at another.
gfx::Surface surfaceOf(const Texture& texture, unsigned target) {
    const Size pixels = texture.getPixelSize();
    const Size units = texture.getContentSize();
    return {target, {0, 0, int(pixels.width), int(pixels.height)}, units.width, units.height, true};
}

} // namespace

PaintedTexture::PaintedTexture(Size size)
    : Texture(std::make_unique<gfx::DeviceTexture>(
                  [this] { return gfx::Bitmap(int(m_pixelSize.width), int(m_pixelSize.height)); }),
              {}, {std::max(size.width, 0.f), std::max(size.height, 0.f)}) {
    m_pixels->setAfterUpload([this] { redraw(); });
    // The density starts at 0, so this call gets past the equality check and sets the first pixel
    // size.
    PaintedTexture::setPixelsPerUnit(Renderer::instance().getPixelsPerUnit());
}

void PaintedTexture::paint(Node& node) {
    // Strokes that use this very texture are dropped, as it cannot be read while it is being drawn
    // into.
    for (Renderer::Stroke& stroke : Renderer::instance().capture(node, surfaceOf(*this, 0)))
        if (stroke.texture != this)
            m_strokes.push_back(std::move(stroke));
    m_pixels->discard();
}

void PaintedTexture::setPixelsPerUnit(float pixelsPerUnit) {
    if (pixelsPerUnit == m_pixelsPerUnit)
        return;
    m_pixelsPerUnit = pixelsPerUnit;
    const auto largestSide = float(gfx::Graphics::shared().device().maxTextureSide());
    // An empty side still gets one pixel, and 100.4 units at density 2 give 201.
    const auto cover = [&](float units) { return std::clamp(std::round(units * pixelsPerUnit), 1.f, largestSide); };
    m_pixelSize = {cover(getContentSize().width), cover(getContentSize().height)};
    m_pixels->discard();
}

void PaintedTexture::redraw() {
    // Painted textures among the strokes must be as dense as this one before they are drawn into
    // it.
    for (const Renderer::Stroke& stroke : m_strokes)
        stroke.texture->setPixelsPerUnit(m_pixelsPerUnit);
    gfx::Device& device = gfx::Graphics::shared().device();
    const unsigned target = device.createTarget(m_pixels->name());
    Renderer::instance().replay(m_strokes, surfaceOf(*this, target));
    device.destroyTarget(target);
}

} // namespace engine
