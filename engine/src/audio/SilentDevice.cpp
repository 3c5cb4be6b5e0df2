#include "audio/SoundDevice.h"

namespace engine::sound {
namespace {

/// Plays nothing. It still refuses what is plainly not a sound file, so that silent tests notice broken content.
class SilentDevice final : public SoundDevice {
public:
    bool playMusic(std::string bytes, bool) override { return looksLikeSound(bytes); }
    void stopMusic() override {}
    void setMusicPaused(bool) override {}
    void setMusicVolume(float) override {}
    int loadEffect(const std::string& bytes) override { return looksLikeSound(bytes) ? 0 : kNoEffect; }
    void playEffect(int, int, bool) override {}
    void stopEffect(int) override {}
    void stopAllEffects() override {}
    void setEffectVolume(float) override {}

private:
    static bool looksLikeSound(const std::string& bytes) {
        return bytes.starts_with("OggS") || bytes.starts_with("RIFF");
    }
};

} // namespace

std::unique_ptr<SoundDevice> makeSilentDevice() {
    return std::make_unique<SilentDevice>();
}

} // namespace engine::sound
