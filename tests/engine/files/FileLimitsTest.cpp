#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "support/DrawingTest.h"
#include "text/Fonts.h"

using namespace engine;
using testing::ElementsAreArray;
using testing::HasSubstr;

namespace {

using FileLimitsTest = BlindTest;

/// Far more than any memory, and no room taken on the disk.
constexpr std::uintmax_t kVastBytes = std::uintmax_t{1} << 40;

// Every kind of resource can come from the data folder, where a file may be of any size. Each reader leaves one far
// larger than its kind unread, as damaged, and the game goes on without it.
TEST_F(FileLimitsTest, EveryReaderLeavesAFileLargerThanAnyMemoryUnread) {
    const std::pair<const char*, void (*)()> readers[] = {
        {"picture.png", [] { TextureCache::instance().addImage("picture.png"); }},
        {"music.ogg", [] { Audio::instance().playMusic("music.ogg", false); }},
        {"effect.ogg", [] { Audio::instance().preloadEffect("effect.ogg"); }},
        {"outline.ttf", [] { text::typefacesFor("outline.ttf"); }},
        {"letters.fnt", [] { text::bitmapFont("letters.fnt"); }},
        {"sheet.json", [] { SpriteFrameCache::instance().addSpriteFrames("sheet.json", "white.png"); }},
        {"particles.json", [] { ParticleSettings::load("particles.json"); }},
    };
    std::vector<std::string> refused;
    setLogSink([&](LogLevel, std::string_view, std::string_view line) {
        if (line.find("left unread") != line.npos)
            refused.emplace_back(line);
    });
    std::vector<testing::Matcher<std::string>> eachOnce;
    for (const auto& [file, read] : readers) {
        files.write(file, "{");
        std::filesystem::resize_file(files.path(file), kVastBytes);
        read();
        eachOnce.push_back(HasSubstr(file));
    }
    setLogSink({});
    EXPECT_THAT(refused, ElementsAreArray(eachOnce));
    EXPECT_THAT(diagnostics::misses(),
                testing::ElementsAre("picture picture.png", "sound music.ogg", "sound effect.ogg", "font outline.ttf",
                                     "font letters.fnt", "file sheet.json", "file particles.json"));
}

} // namespace
