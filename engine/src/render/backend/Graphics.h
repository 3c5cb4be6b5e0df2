#pragma once

#include "render/backend/QuadBatcher.h"

#include <unordered_set>

namespace engine::gfx {

class DeviceTexture;

/// The process's one drawing device, the batcher that feeds it and the textures that live on it. Until a real device is
/// put in place it has the null one, so everything above can be used without a window.
class Graphics {
public:
    static Graphics& shared();

    Device& device() { return *m_device; }
    QuadBatcher& batcher() { return m_batcher; }

    /// Moves to a new device, the old one's context being gone, and uploads the textures again.
    void replaceDevice(std::unique_ptr<Device> device);

private:
    friend class DeviceTexture;

    Graphics();

    std::unique_ptr<Device> m_device;
    QuadBatcher m_batcher;
    std::unordered_set<DeviceTexture*> m_textures;
};

} // namespace engine::gfx
