#pragma once

#include "engine/audio/Audio.h"

#include <string_view>

namespace ov {

/// Music by number ("bgm-N.ogg") and effects by name ("sfx-NAME.ogg"). It remembers which music plays, so that asking
/// for the same one again does not restart it.
class OVAudio {
public:
    static constexpr int kNoMusic = -1;

    /// Starts with the player's volumes.
    static OVAudio* sharedAudio();

    void playMusicAtIndex(int index, bool loop);
    void stopMusic();
    int getMusicIndex() const { return m_musicIndex; }

    void preloadEffectWithName(std::string_view name);
    engine::Audio::EffectId playEffectWithName(std::string_view name, bool loop = false);
    /// The click of a button.
    void playDefaultEffect() { playEffectWithName("touch"); }
    void stopEffect(engine::Audio::EffectId id) { m_audio.stopEffect(id); }

    /// From 0 to 1.
    void setMusicVolume(float volume) { m_audio.setMusicVolume(volume); }
    void setEffectVolume(float volume) { m_audio.setEffectVolume(volume); }

private:
    OVAudio();

    engine::Audio& m_audio = engine::Audio::instance();
    int m_musicIndex = kNoMusic;
};

} // namespace ov
