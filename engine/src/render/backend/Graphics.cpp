#include "render/backend/Graphics.h"

#include "render/backend/DeviceTexture.h"

#include <utility>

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

    // The old numbers mean nothing to the new context. All are forgotten first, since one texture may be painted with
    // another.
    std::vector<DeviceTexture*> lost;
    for (DeviceTexture* texture : m_textures)
        if (std::exchange(texture->m_name, 0) != 0)
            lost.push_back(texture);
    for (DeviceTexture* texture : lost)
        texture->name();
}

} // namespace engine::gfx
