#include "audio/SoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <vector>

namespace engine::sound {
namespace {

constexpr int kSampleRateHz = 44100;
/// About 12 ms: short enough that a jump is heard as it is seen.
constexpr int kBufferSamples = 512;
constexpr int kChannels = 32;
constexpr int kForEver = -1;
constexpr int kAllChannels = -1;

int toMixerVolume(float volume) {
    return int(std::lround(volume * MIX_MAX_VOLUME));
}

SDL_RWops* streamOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
}

/// Discards the standard error stream while it lives. On a machine without a sound card the system's sound library
/// fills a screen with complaints there, although a silent game is no fault.
class MutedErrors {
public:
    MutedErrors() {
        if (const int nowhere = m_saved < 0 ? -1 : ::open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
            ::dup2(nowhere, STDERR_FILENO);
            ::close(nowhere);
        }
    }
    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;
    ~MutedErrors() {
        if (m_saved >= 0) {
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
        }
    }

private:
    int m_saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

class MixerDevice final : public SoundDevice {
public:
    MixerDevice() { Mix_AllocateChannels(kChannels); }

    ~MixerDevice() override {
        stopMusic();
        stopAllEffects();
        for (Mix_Chunk* chunk : m_effects)
            Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playMusic(std::string bytes, bool loop) override {
        stopMusic();
        m_musicBytes = std::move(bytes);
        m_music = Mix_LoadMUS_RW(streamOf(m_musicBytes), SDL_TRUE);
        return m_music && Mix_PlayMusic(m_music, loop ? kForEver : 1) == 0;
    }

    void stopMusic() override {
        Mix_HaltMusic();
        Mix_FreeMusic(m_music);
        m_music = nullptr;
    }

    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(toMixerVolume(volume)); }

    int loadEffect(const std::string& bytes) override {
        // The mixer forgets to close a stream whose format it does not know, so it is not asked to.
        const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(streamOf(bytes), SDL_RWclose);
        Mix_Chunk* chunk = Mix_LoadWAV_RW(stream.get(), SDL_FALSE);
        if (!chunk)
            return kNoEffect;
        m_effects.push_back(chunk);
        return int(m_effects.size()) - 1;
    }

    void playEffect(int effect, int id, bool loop) override {
        const int channel = chooseChannel();
        m_voices[channel] = {id, loop};
        Mix_PlayChannel(channel, m_effects[effect], loop ? kForEver : 0);
    }

    void stopEffect(int id) override {
        for (int channel = 0; channel < kChannels; ++channel)
            if (m_voices[channel].id == id)
                Mix_HaltChannel(channel);
    }

    void stopAllEffects() override { Mix_HaltChannel(kAllChannels); }
    void setEffectVolume(float volume) override { Mix_Volume(kAllChannels, toMixerVolume(volume)); }

private:
    /// What a channel was last given to play.
    struct Voice {
        int id = 0;
        bool loops = false;
    };

    /// A free channel, or else that of the oldest effect; a loop is cut last, since it would never come back.
    int chooseChannel() const {
        const auto rank = [this](int channel) { return std::pair(m_voices[channel].loops, m_voices[channel].id); };
        int oldest = 0;
        for (int channel = 0; channel < kChannels; ++channel) {
            if (!Mix_Playing(channel))
                return channel;
            if (rank(channel) < rank(oldest))
                oldest = channel;
        }
        return oldest;
    }

    std::string m_musicBytes; ///< Decoded as it plays, with no reading from disk.
    Mix_Music* m_music = nullptr;
    std::vector<Mix_Chunk*> m_effects;
    std::array<Voice, kChannels> m_voices;
};

} // namespace

std::unique_ptr<SoundDevice> makeMixerDevice() {
    const MutedErrors muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    if (Mix_OpenAudio(kSampleRateHz, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<MixerDevice>();
}

} // namespace engine::sound
