#pragma once

#include <memory>
#include <string>

namespace engine::sound {

constexpr int kNoEffect = -1;

/// The seam beneath all sound. It knows one piece of music at a time, and effects by number once they are loaded.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    /// Replaces the music with the one in these file bytes. False, and silence, when they are damaged.
    virtual bool playMusic(std::string bytes, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void setMusicVolume(float volume) = 0;

    /// The effect's number; kNoEffect when the file bytes are damaged.
    virtual int loadEffect(const std::string& bytes) = 0;
    /// Starts a loaded effect under the given id, by which it can be stopped.
    virtual void playEffect(int effect, int id, bool loop) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectVolume(float volume) = 0;
};

/// Plays through SDL2_mixer; null when there is no sound device.
std::unique_ptr<SoundDevice> makeMixerDevice();

std::unique_ptr<SoundDevice> makeSilentDevice();

} // namespace engine::sound
