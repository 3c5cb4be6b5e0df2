#include "render/backend/Device.h"

namespace engine::gfx {
namespace {

/// Hands out distinct numbers and does nothing else, so that draw calls are counted just as on a real device.
class NullDevice final : public Device {
public:
    bool showsPixels() const override { return false; }
    int maxTextureSide() const override { return 8192; }
    unsigned createTexture(const Bitmap&, Depth) override { return ++m_lastName; }
    void destroyTexture(unsigned) override {}
    unsigned createTarget(unsigned) override { return ++m_lastName; }
    void destroyTarget(unsigned) override {}
    void clearWindow() override {}
    void draw(const DrawState&, std::span<const Quad>) override {}
    Bitmap readWindow(int width, int height) override { return {width, height}; }

private:
    unsigned m_lastName = 0;
};

} // namespace

std::unique_ptr<Device> makeNullDevice() {
    return std::make_unique<NullDevice>();
}

} // namespace engine::gfx
