#pragma once

#include "engine/core/StringMap.h"

#include <memory>
#include <string_view>

namespace engine {

namespace sound {
class SoundDevice;
}

/// One piece of music and any number of effects, by file name. A missing or damaged file is reported and stays
/// silent, also when there is no sound at all. Volumes run from 0 to 1.
class Audio {
public:
    /// Names one playing of an effect; never 0, and never used again.
    using EffectId = int;

    static Audio& instance();

    /// Without `sound`, or without a device, everything below works but nothing is heard.
    void open(bool sound);
    void close();

    void playMusic(std::string_view file, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// The file that plays, or is paused; empty when there is none.
    std::string_view getMusicFile() const { return m_musicFile; }

    void preloadEffect(std::string_view file);
    EffectId playEffect(std::string_view file, bool loop = false);
    /// An id that has ended, or never was, is ignored.
    void stopEffect(EffectId id);
    void stopAllEffects();

    float getMusicVolume() const { return m_musicVolume; }
    void setMusicVolume(float volume);
    float getEffectVolume() const { return m_effectVolume; }
    void setEffectVolume(float volume);

private:
    Audio();
    ~Audio();
    /// The device's number for the effect, which is loaded, or found wanting, only once.
    int effectNumber(std::string_view file);

    std::unique_ptr<sound::SoundDevice> m_device;
    StringMap<int> m_effects;
    std::string m_musicFile;
    EffectId m_lastEffectId = 0;
    float m_musicVolume = 1;
    float m_effectVolume = 1;
};

} // namespace engine
