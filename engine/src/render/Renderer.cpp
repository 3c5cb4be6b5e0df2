/*
 * Turns the quads that nodes draw into batched device calls, or into strokes while capture is
 * running. A frame runs from beginFrame through the drawing to endFrame, which flushes the batcher
 * and takes the statistics. drawQuad is the one path for all quads, replayed strokes and filled
 * rectangles included. The batcher holds the stack of surfaces and clips, so each push needs its
 * pop.
 */
#include "engine/render/Renderer.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "render/backend/DeviceTexture.h"
#include "render/backend/Graphics.h"

namespace engine {
namespace {

/// OpenGL's value for each BlendFactor, in order.
constexpr unsigned kBlendValues[] = {0, 1, 0x300, 0x301, 0x302, 0x303, 0x306, 0x307, 0x304, 0x305};

gfx::Graphics& graphics() {
    return gfx::Graphics::shared();
}

Ref<Texture> makeWhiteTexture() {
    const auto white = [] {
        gfx::Bitmap bitmap(1, 1);
        std::ranges::fill(bitmap.rgba, 255);
        return bitmap;
    };
    return makeRef<Texture>(std::make_unique<gfx::DeviceTexture>(white), Size(1, 1), Size(1, 1));
}

/// The tint with which normal blending gives what additive blending gives with this one; the shader does the rest.
Tint asGlow(Tint tint) {
    // With alpha 0, normal blending keeps all of what lies behind and adds the colour on top. The
    // colour must therefore carry its alpha already.
    const auto [red, green, blue, alpha] = tint;
    return {multiplyChannels(red, alpha), multiplyChannels(green, alpha), multiplyChannels(blue, alpha), 0};
}

gfx::PixelRect toPixels(const Rect& rect) {
    const auto round = [](float value) { return int(std::lround(value)); };
    return {round(rect.minX()), round(rect.minY()), round(rect.size.width), round(rect.size.height)};
}

gfx::Bitmap readWindow(Size pixels) {
    gfx::Bitmap bitmap = graphics().device().readWindow(int(pixels.width), int(pixels.height));
    // The device delivers the bottom row first, while a picture starts with its top row.
    bitmap.flipRows();
    // A window is opaque, whatever blending has left in its alpha channel.
    for (std::size_t alpha = 3; alpha < bitmap.rgba.size(); alpha += gfx::Bitmap::kBytesPerPixel)
        bitmap.rgba[alpha] = 255;
    return bitmap;
}

} // namespace

Renderer::Renderer() : m_batcher(graphics().batcher()) {}

Renderer& Renderer::instance() {
    // Never deleted, so it can still be used while other static objects are being destroyed.
    static Renderer* const renderer = new Renderer;
    return *renderer;
}

void Renderer::open(bool drawing) {
    m_drawing = drawing;
    reload();
}

// Loading stops and the white texture goes while the old device is still in place; open(false)
// then puts the null device there.
void Renderer::close() {
    TextureCache::instance().cancelLoading();
    m_white.reset();
    open(false);
}

void Renderer::reload() {
    std::unique_ptr<gfx::Device> device = m_drawing ? gfx::makeGlesDevice() : nullptr;
    // If no GLES device can be made, the null device steps in, so the rest of the code always has
    // a device to call.
    graphics().replaceDevice(device ? std::move(device) : gfx::makeNullDevice());
}

void Renderer::beginFrame(const View& view) {
    m_frameSize = view.getFrameSize();
    m_batcher.setWindow({0, toPixels(view.getViewport()), view.getDesignSize().width, view.getDesignSize().height});
    // Throws away what was counted between frames, so the statistics cover this frame alone.
    m_batcher.takeCounts();
    graphics().device().clearWindow();
}

void Renderer::endFrame() {
    // Must come before the counts are taken, or the last batch would be missing from them.
    m_batcher.flush();
    const gfx::QuadBatcher::Counts counts = m_batcher.takeCounts();
    m_statistics = {counts.drawCalls, counts.quads, counts.culledQuads};
}

void Renderer::pushClip(const Rect& windowRect) {
    m_batcher.pushClip({windowRect.minX(), windowRect.minY(), windowRect.maxX(), windowRect.maxY()});
}

void Renderer::popClip() {
    m_batcher.pop();
}

std::vector<Renderer::Stroke> Renderer::capture(Node& node, const gfx::Surface& surface) {
    std::vector<Stroke> strokes;
    m_batcher.pushSurface(surface);
    // While this is set, drawQuad appends to the list instead of batching. It points at a local,
    // so it is cleared before returning.
    m_captured = &strokes;
    node.visit(*this, {});
    m_captured = nullptr;
    m_batcher.pop();
    return strokes;
}

void Renderer::replay(const std::vector<Stroke>& strokes, const gfx::Surface& surface) {
    // Each stroke already holds the blend that was in force when it was captured. A blend forced
    // now must not override it, so it is lifted here and put back at the end.
    const std::optional<Blend> forced = forceBlend(std::nullopt);
    m_batcher.pushSurface(surface);
    for (auto stroke = strokes.begin(); stroke != strokes.end();) {
        const Rect& clip = stroke->clip;
        pushClip(clip);
        // Neighbouring strokes with an equal clip share one push. The first is drawn without
        // comparing, so the loop always moves on.
        do {
            drawQuad({stroke->texture, stroke->tint, stroke->blend}, stroke->toWorld, stroke->place, stroke->source);
        } while (++stroke != strokes.end() && stroke->clip == clip);
        popClip();
    }
    m_batcher.pop();
    forceBlend(forced);
}

void Renderer::drawQuad(const Brush& brush, const Transform& toWorld, const Rect& place, const Rect& source) {
    // A tint with alpha 0 but some colour still passes, because additive blending can show it.
    if (!brush.texture || brush.tint == Tint{0, 0, 0, 0})
        return;
    Texture& texture = *brush.texture;
    const Point corner = toWorld.apply(place.origin);
    const Point across = Point(toWorld.a, toWorld.b) * place.size.width;
    const Point up = Point(toWorld.c, toWorld.d) * place.size.height;
    // Turns units of the source rectangle into shares of the whole texture, which is what the
    // vertices carry.
    const float left = source.minX() * texture.m_sharePerUnit.x;
    const float right = source.maxX() * texture.m_sharePerUnit.x;
    const float top = source.minY() * texture.m_sharePerUnit.y;
    const float bottom = source.maxY() * texture.m_sharePerUnit.y;

    const auto vertex = [&](Point at, float u, float v) { return gfx::Vertex{at.x, at.y, u, v, brush.tint}; };
    // The lower corners take the bottom of the source, since texture rows run down while places
    // run up.
    gfx::Quad quad{vertex(corner, left, bottom), vertex(corner + across, right, bottom), vertex(corner + up, left, top),
                   vertex(corner + across + up, right, top)};
    // Comes before capturing as well, so quads outside the surface or clip are not kept as
    // strokes.
    if (!m_batcher.passesCulling(quad))
        return;

    Blend blend = m_forcedBlend.value_or(brush.blend);
    if (m_captured) {
        const auto& seen = m_batcher.visible();
        // The clip is stored with each stroke because the clip stack will be gone by the time of
        // the replay.
        const Rect clip(seen.left, seen.bottom, seen.right - seen.left, seen.top - seen.bottom);
        m_captured->push_back({&texture, brush.tint, blend, toWorld, place, source, clip});
        return;
    }
    // In the window, whose alpha nobody sees, a glow can be drawn with normal blending, and so share its calls.
    if (blend == kBlendAdditive && m_batcher.surface().target == 0) {
        blend = kBlendNormal;
        for (gfx::Vertex& each : quad)
            each.rgba = asGlow(brush.tint);
    }
    m_batcher.add({texture.m_pixels->name(), kBlendValues[int(blend.source)], kBlendValues[int(blend.destination)],
                   texture.m_repeatsX, texture.m_repeatsY},
                  quad);
}

void Renderer::fillRect(const Rect& windowRect, Color3 color, std::uint8_t opacity) {
    if (!m_white)
        m_white = makeWhiteTexture();
    // The single white pixel is stretched over the rectangle, and the tint alone gives the colour.
    drawQuad({m_white, premultiplied(color, opacity)}, {}, windowRect, {0, 0, 1, 1});
}

std::optional<Blend> Renderer::forceBlend(std::optional<Blend> blend) {
    // Hands back the previous setting, so that a caller can restore it as replay does.
    return std::exchange(m_forcedBlend, blend);
}

float Renderer::getPixelsPerUnit() const {
    const View& view = Director::instance().getView();
    if (!view.hasSurface())
        return Director::instance().getContentScaleFactor();
    const Size pixels = view.getViewport().size;
    // The denser axis wins: a 1920 by 1080 viewport over a 960 by 640 design gives 2, not 1.69.
    // The result never falls below 1.
    return std::max({1.f, pixels.width / view.getDesignSize().width, pixels.height / view.getDesignSize().height});
}

Transform Renderer::snappedToPixels(Transform toWorld, Point local) const {
    const gfx::Surface& surface = m_batcher.surface();
    const auto error = [](float units, float pixelsPerUnit) {
        // How far a position lies from the nearest whole pixel: at 2 pixels per unit, 10.3 rounds
        // to 10.5, so the error is -0.2 and subtracting it moves the origin up by 0.2.
        return pixelsPerUnit > 0 ? units - std::round(units * pixelsPerUnit) / pixelsPerUnit : 0;
    };
    // Only a plain shift is snapped; under rotation or scaling, moving one point would not align
    // the rest.
    if (toWorld.a == 1 && toWorld.d == 1 && toWorld.b == 0 && toWorld.c == 0) {
        toWorld.tx -= error(toWorld.tx + local.x, float(surface.viewport.width) / surface.width);
        toWorld.ty -= error(toWorld.ty + local.y, float(surface.viewport.height) / surface.height);
    }
    return toWorld;
}

void Renderer::recordInto(std::vector<gfx::DrawCall>* calls) {
    m_batcher.recordInto(calls);
}

Screenshot Renderer::readPixels() {
    // The size is the one noted by the last beginFrame.
    gfx::Bitmap bitmap = readWindow(m_frameSize);
    return {bitmap.width, bitmap.height, std::move(bitmap.rgba)};
}

bool Renderer::saveScreenshot(const std::string& pngPath) {
    // A device that shows no pixels ends this with false before anything is read or written.
    return graphics().device().showsPixels() && readWindow(m_frameSize).writePng(pngPath);
}

} // namespace engine
