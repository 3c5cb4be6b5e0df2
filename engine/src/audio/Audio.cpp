/*
 * Plays music and effects by file name through one replaceable sound device, which is the silent
 * one until open installs a mixer. File bytes are read here and handed to the device. Effects are
 * loaded once and remembered under the number the device gave them, while the volumes are held
 * here so that they outlast a change of device.
 */
#include "engine/audio/Audio.h"

#include "audio/SoundDevice.h"
#include "engine/core/Diagnostics.h"
#include "engine/files/FileLimits.h"
#include "engine/files/Files.h"

#include <algorithm>

namespace engine {
namespace {

// NaN fails the comparison and becomes 0, as negative volumes do; 1.5 becomes 1.
float inVolumeRange(float volume) {
    return volume > 0 ? std::min(volume, 1.f) : 0;
}

std::string bytesOf(std::string_view file) {
    return Files::instance().read(file, file_limit::kSoundBytes).value_or("");
}

} // namespace

Audio::Audio() : m_device(sound::makeSilentDevice()) {}
Audio::~Audio() = default;

Audio& Audio::instance() {
    // Never destroyed: by the process's end the host may have shut the sound library down.
    static Audio* const audio = new Audio;
    return *audio;
}

void Audio::open(bool sound) {
    close();
    // A null mixer, whether sound is unwanted or unavailable, leaves the silent device that close
    // has just put in place.
    if (auto mixer = sound ? sound::makeMixerDevice() : nullptr)
        m_device = std::move(mixer);
    m_device->setMusicVolume(m_musicVolume);
    m_device->setEffectVolume(m_effectVolume);
}

void Audio::close() {
    m_device = sound::makeSilentDevice();
    // The numbers belong to the device that gave them and mean nothing to the next one.
    m_effects.clear();
    m_musicFile.clear();
}

void Audio::playMusic(std::string_view file, bool loop) {
    m_musicFile = file;
    if (m_device->playMusic(bytesOf(m_musicFile), loop))
        return;
    diagnostics::reportMissing(Missing::Sound, m_musicFile);
    m_musicFile.clear();
}

void Audio::stopMusic() {
    m_device->stopMusic();
    m_musicFile.clear();
}

void Audio::pauseMusic() {
    m_device->setMusicPaused(true);
}

void Audio::resumeMusic() {
    m_device->setMusicPaused(false);
}

int Audio::effectNumber(std::string_view file) {
    if (const auto found = m_effects.find(file); found != m_effects.end())
        return found->second;
    const int number = m_device->loadEffect(bytesOf(file));
    if (number == sound::kNoEffect)
        diagnostics::reportMissing(Missing::Sound, file);
    // A failed load is remembered too, so its file is read and reported once until close empties
    // the map.
    return m_effects[std::string(file)] = number;
}

void Audio::preloadEffect(std::string_view file) {
    effectNumber(file);
}

Audio::EffectId Audio::playEffect(std::string_view file, bool loop) {
    const EffectId id = ++m_lastEffectId;
    if (const int number = effectNumber(file); number != sound::kNoEffect)
        m_device->playEffect(number, id, loop);
    // The caller gets a fresh id even when the effect could not be loaded and nothing was started.
    return id;
}

void Audio::stopEffect(EffectId id) {
    m_device->stopEffect(id);
}

void Audio::stopAllEffects() {
    m_device->stopAllEffects();
}

void Audio::setMusicVolume(float volume) {
    m_musicVolume = inVolumeRange(volume);
    m_device->setMusicVolume(m_musicVolume);
}

void Audio::setEffectVolume(float volume) {
    m_effectVolume = inVolumeRange(volume);
    m_device->setEffectVolume(m_effectVolume);
}

} // namespace engine
