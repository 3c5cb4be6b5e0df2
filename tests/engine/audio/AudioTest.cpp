/*
 * Tests playback by what comes out of the mixer, and not by what the player says of itself. SetUp
 * writes two short sounds of constant level and points SDL at a file; comesTo then waits until the
 * end of that recording reaches the expected sum of levels. Playback runs in real time, so the
 * tests wait for a level instead of checking at once.
 */
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "support/DrawingTest.h"

#include <chrono>
#include <cstring>
#include <thread>

using namespace engine;

namespace {

/// Plays into SDL's recording driver. Each sound is one constant level, so the last sample recorded tells exactly which
/// sounds are playing and how loudly.
class AudioTest : public BlindTest {
protected:
    static constexpr int kMusic = 8000;
    static constexpr int kEffect = 1000;
    /// The recording grows by 176 KB a second, and a test listens for a few.
    static constexpr std::size_t kMostRecordedBytes = 64 << 20;

    void SetUp() override {
        BlindTest::SetUp();
        writeLevel("music.wav", kMusic);
        writeLevel("effect.wav", kEffect);
        // SDL reads both variables when the device is opened, so they must be set before
        // audio.open.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", files.path("heard.raw").c_str(), 1);
        // Audio is one shared instance, and a volume set by an earlier test would change every
        // level expected here.
        audio.setMusicVolume(1);
        audio.setEffectVolume(1);
        audio.open(true);
    }

    /// A fifth of a second in the mixer's own format: 16 bits, stereo, 44.1 kHz.
    void writeLevel(const std::string& name, std::int16_t level) const {
        const auto bytes = [](auto value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
        std::string samples;
        // Two channels for a fifth of 44100 frames make 17640 samples, or 35280 bytes.
        for (int i = 0; i < 2 * 44100 / 5; ++i)
            samples += bytes(level);
        const int size = int(samples.size());
        // Two of the numbers hold a pair of 16-bit header fields each, low half first: 0x20001 is
        // format 1 with 2 channels, 0x100004 is 4 bytes a frame with 16 bits a sample. This needs
        // a little-endian machine. The 36 counts the header bytes after the first size field.
        files.write(name, "RIFF" + bytes(36 + size) + "WAVEfmt " + bytes(16) + bytes(0x20001) + bytes(44100) +
                              bytes(4 * 44100) + bytes(0x100004) + "data" + bytes(size) + samples);
    }

    /// Waits for a newly recorded sample at the level.
    bool comesTo(int level) const {
        const auto heard = [this] { return readFile(files.path("heard.raw"), kMostRecordedBytes).value_or(""); };
        // Only sound recorded after this point counts, or a level from before the call could pass
        // for the new one.
        const std::size_t alreadyHeard = heard().size();
        // Gives up after 1000 tries of at least 5 milliseconds, so after 5 seconds or more.
        for (int attempt = 0; attempt < 1000; ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const std::string recording = heard();
            std::int16_t last = 0;
            if (recording.size() < alreadyHeard + sizeof last)
                continue;
            std::memcpy(&last, &recording[recording.size() - sizeof last], sizeof last);
            if (last == level)
                return true;
        }
        return false;
    }

    Audio& audio = Audio::instance();
};

TEST_F(AudioTest, MusicPlaysPausesAndFollowsItsVolume) {
    audio.playMusic("music.wav", true);
    EXPECT_TRUE(comesTo(kMusic));
    audio.pauseMusic();
    EXPECT_TRUE(comesTo(0));
    audio.setMusicVolume(0.5f);
    audio.resumeMusic();
    EXPECT_TRUE(comesTo(kMusic / 2));
    audio.pauseMusic();
    // New music has to play although the old was paused, and at the volume set before: 1000 / 2 =
    // 500.
    audio.playMusic("effect.wav", true);
    EXPECT_TRUE(comesTo(kEffect / 2));
    audio.stopMusic();
    EXPECT_TRUE(comesTo(0));
}

TEST_F(AudioTest, EffectsMixAndStopByTheirOwnIdOnly) {
    audio.setEffectVolume(0.5f);
    // Two loops at half volume give 500 each, so 1000 together and 500 once the first is stopped.
    const Audio::EffectId first = audio.playEffect("effect.wav", true);
    audio.playEffect("effect.wav", true);
    EXPECT_TRUE(comesTo(kEffect));
    audio.stopEffect(first);
    EXPECT_TRUE(comesTo(kEffect / 2));

    audio.playEffect("music.wav", true); // On the channel that the first had.
    // The old id must not stop the newcomer on its channel. Both go on, with (1000 + 8000) / 2 =
    // 4500.
    audio.stopEffect(first);
    EXPECT_TRUE(comesTo((kEffect + kMusic) / 2));
    audio.stopAllEffects();
    EXPECT_TRUE(comesTo(0));
}

TEST_F(AudioTest, AFloodOfEffectsDoesNotCutALoop) {
    audio.playEffect("music.wav", true);
    // These effects last a fifth of a second and are not looped, so the recording returns to the
    // bare music level only when they have ended and the loop has survived.
    for (int i = 0; i < 100; ++i)
        audio.playEffect("effect.wav");
    EXPECT_TRUE(comesTo(kMusic));
}

TEST_F(AudioTest, MissingAndDamagedSoundsAreReportedWithOrWithoutADevice) {
    files.write("damaged.ogg", "not a sound");
    // The second name makes opening the device fail, and the same two misses are expected without
    // sound.
    for (const char* driver : {"disk", "no-such-driver"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        audio.open(true);
        // A miss is listed once, so the list is emptied for each driver to show that round's own
        // reports.
        diagnostics::clear();
        audio.playMusic("absent.ogg", true);
        // Also hands stopEffect the id of a sound that never played.
        audio.stopEffect(audio.playEffect("damaged.ogg"));
        audio.playEffect("effect.wav");
        EXPECT_EQ(audio.getMusicFile(), "");
        EXPECT_THAT(diagnostics::misses(), testing::ElementsAre("sound absent.ogg", "sound damaged.ogg"));
    }
}

} // namespace
