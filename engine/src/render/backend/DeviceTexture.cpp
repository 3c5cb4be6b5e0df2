/*
 * Keeps m_name in step with what the device holds, 0 meaning nothing, and lists each object in
 * Graphics::shared() from construction to destruction.
 */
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
    // Has to come before the texture is destroyed, as quads still waiting in the batcher may use
    // it.
    graphics.batcher().flushIfUsing(m_name);
    graphics.device().destroyTexture(std::exchange(m_name, 0));
}

void DeviceTexture::uploadFromSource() {
    upload(Graphics::shared().device().showsPixels() ? m_source() : Bitmap());
    // m_name is set by now, so painting code that asks for name() does not start another upload.
    if (m_afterUpload)
        m_afterUpload();
}

} // namespace engine::gfx
