#include "render/backend/DeviceTexture.h"

#include "render/backend/Graphics.h"

#include <utility>

namespace engine::gfx {

DeviceTexture::DeviceTexture(Source source, Depth depth) : m_source(std::move(source)), m_depth(depth) {
    Graphics::shared().m_textures.insert(this);
}

DeviceTexture::~DeviceTexture() {
    discard();
    Graphics::shared().m_textures.erase(this);
}

void DeviceTexture::upload(const Bitmap& bitmap) {
    discard();
    Device& device = Graphics::shared().device();
    // A texture without pixels would sample as opaque black.
    m_name = bitmap.rgba.empty() ? device.createTexture(Bitmap(1, 1), m_depth) : device.createTexture(bitmap, m_depth);
}

void DeviceTexture::discard() {
    if (m_name == 0)
        return;
    Graphics& graphics = Graphics::shared();
    graphics.batcher().flushIfUsing(m_name);
    if (m_target != 0) {
        graphics.device().destroyTarget(std::exchange(m_target, 0));
        graphics.m_painted.erase(this);
    }
    graphics.device().destroyTexture(std::exchange(m_name, 0));
}

unsigned DeviceTexture::targetToPaint(const PixelRect& area) {
    if (m_target == 0) {
        m_target = Graphics::shared().device().createTarget(name());
        m_paintedArea = area;
        Graphics::shared().m_painted.insert(this);
    }
    return m_target;
}

void DeviceTexture::savePainting() {
    Device& device = Graphics::shared().device();
    m_source = [copy = device.read(m_target, m_paintedArea.width, m_paintedArea.height)] { return copy; };
    device.destroyTarget(std::exchange(m_target, 0));
}

void DeviceTexture::uploadFromSource() {
    upload(Graphics::shared().device().showsPixels() ? m_source() : Bitmap());
}

void DeviceTexture::restore() {
    // The old numbers mean nothing to the new context, and must not be handed back to it.
    m_target = 0;
    if (std::exchange(m_name, 0) != 0)
        uploadFromSource();
}

} // namespace engine::gfx
