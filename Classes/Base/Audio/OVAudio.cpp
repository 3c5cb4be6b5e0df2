/*
 * Turns music numbers and effect names into file names and passes them to the engine's audio. The
 * stored index ties the music methods together, and the player's volumes are applied once, when
 * the shared object is first asked for.
 */
#include "Base/Audio/OVAudio.h"

#include "DataManager/UserData.h"

#include <fmt/format.h>

namespace ov {

namespace {

std::string effectFile(std::string_view name) {
    return fmt::format("sfx-{}.ogg", name);
}

} // namespace

OVAudio* OVAudio::sharedAudio() {
    static OVAudio instance;
    return &instance;
}

OVAudio::OVAudio() {
    setMusicVolume(UserData::sharedUserData()->musicVolume());
    setEffectVolume(UserData::sharedUserData()->effectVolume());
}

void OVAudio::playMusicAtIndex(int index, bool loop) {
    // Asking for the current index with another `loop` value changes nothing; stopMusic() must
    // reset the index first.
    if (index == m_musicIndex)
        return;
    m_audio.playMusic(fmt::format("bgm-{}.ogg", index), loop);
    m_musicIndex = index;
}

void OVAudio::stopMusic() {
    m_audio.stopMusic();
    m_musicIndex = kNoMusic;
}

void OVAudio::preloadEffectWithName(std::string_view name) {
    m_audio.preloadEffect(effectFile(name));
}

engine::Audio::EffectId OVAudio::playEffectWithName(std::string_view name, bool loop) {
    return m_audio.playEffect(effectFile(name), loop);
}

} // namespace ov
