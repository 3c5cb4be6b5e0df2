#include "engine/render/RenderTexture.h"

#include "engine/render/Renderer.h"
#include "render/backend/DeviceTexture.h"
#include "render/backend/Graphics.h"

namespace engine {

RenderTexture::RenderTexture(Size size) {
    // As many pixels as it will cover in the window, so that text drawn into it stays sharp.
    const Size wanted = size * Renderer::instance().getPixelsPerUnit();
    const auto fit = [](float side) {
        return std::clamp(int(std::lround(side)), 1, gfx::Graphics::shared().device().maxTextureSide());
    };
    const int width = fit(wanted.width);
    const int height = fit(wanted.height);
    auto pixels = std::make_unique<gfx::DeviceTexture>([=] { return gfx::Bitmap(width, height); });
    setTexture(makeRef<Texture>(std::move(pixels), Size(float(width), float(height)), size));
}

RenderTexture* RenderTexture::create(Size size) {
    return engine::create<RenderTexture>(size);
}

void RenderTexture::paint(Node& node) {
    if (Texture* texture = getTexture())
        Renderer::instance().paintInto(*texture, node);
}

void RenderTexture::draw(Renderer& renderer, const Transform& toWorld) {
    Sprite::draw(renderer, renderer.snappedToPixels(toWorld, {0, getContentSize().height}));
}

} // namespace engine
