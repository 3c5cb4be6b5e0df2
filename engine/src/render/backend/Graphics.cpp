#include "render/backend/Graphics.h"

#include "render/backend/DeviceTexture.h"

namespace engine::gfx {

Graphics& Graphics::shared() {
    // Never destroyed: textures held by other singletons may go at any point of the process's end.
    static Graphics* const instance = new Graphics;
    return *instance;
}

Graphics::Graphics() {
    replaceDevice(makeNullDevice());
}

void Graphics::replaceDevice(std::unique_ptr<Device> device) {
    m_device = std::move(device);
    m_batcher.setDevice(*m_device);
    m_painted.clear();
    for (DeviceTexture* texture : m_textures)
        texture->restore();
}

void Graphics::savePaintedTextures() {
    for (DeviceTexture* texture : m_painted)
        texture->savePainting();
    m_painted.clear();
}

} // namespace engine::gfx
