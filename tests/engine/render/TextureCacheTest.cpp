/*
 * Checks when picture files are read, what is reported about bad ones, and how long textures and
 * sheet frames stay cached. The parameterized tests go through the two caches and then look at
 * sizes, read counts, statistics and recorded misses, which need no pixels and so hold with
 * drawing off too. The last two tests need real pixels and run with drawing on only.
 */
#include "engine/render/TextureCache.h"
#include "engine/files/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "support/DrawingTest.h"
#include "support/PeakMemory.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Runs with drawing on and off, which must make no difference above the device.
struct TextureCacheTest : DrawingTest, testing::WithParamInterface<bool> {
    void SetUp() override { start(GetParam()); }

    // Both references are bound while the fixture is constructed, before SetUp starts the engine,
    // so starting must not replace either cache.
    TextureCache& textures = TextureCache::instance();
    SpriteFrameCache& frames = SpriteFrameCache::instance();
};

TEST_P(TextureCacheTest, APictureIsReadOnceAndHasItsSize) {
    writePicture(files.path("photo.jpg"), 30, 18, quarters(30, 18));
    writePicture(files.path("wide.png"), 300, 2, quarters(300, 2));
    EXPECT_EQ(put(Sprite::create(files.path("photo.jpg")))->getContentSize(), Size(15, 9));
    EXPECT_EQ(put(Sprite::create("wide.png"))->getContentSize(), Size(150, 1));

    const int reads = Files::instance().getReadCount();
    put(Sprite::create("wide.png"));
    host::draw();
    // The second sprite of the same file must be served from the cache. It also shares the first
    // one's draw call, which leaves two calls for three sprites.
    EXPECT_EQ(Files::instance().getReadCount(), reads);
    EXPECT_EQ(statistics().drawCalls, 2);
}

TEST_P(TextureCacheTest, WhatIsMissingOrDamagedIsReportedOnceAndDrawsNothing) {
    const std::string whole = *readFile(files.path("quarters.png"), file_limit::kPictureBytes);
    files.write("cut.png", whole.substr(0, whole.size() / 2));
    files.write("empty.png", "");
    files.write("bad.json", R"({"size": [0, 0], "frames": {}})");

    EXPECT_EQ(Sprite::tryCreate("optional.png"), nullptr);
    // The rectangle gives each sprite an area to draw, so zero quads means that the lacking
    // picture, not an empty size, kept it off. The repeated name must not be reported twice, and
    // the optional picture not at all.
    for (const char* file : {"absent.png", "cut.png", "empty.png", "absent.png"})
        put(Sprite::create(file))->setTextureRect({0, 0, 10, 10});
    put(Sprite::createWithSpriteFrameName("nobody.png"));
    EXPECT_FALSE(frames.addSpriteFrames("bad.json", "white.png"));
    host::draw();

    EXPECT_EQ(statistics().quads, 0);
    EXPECT_THAT(diagnostics::misses(), ElementsAre("picture absent.png", "picture cut.png", "picture empty.png",
                                                   "frame nobody.png", "file bad.json"));
}

long peakMebibytes() {
    // Where the platform tells no peak this gives 0 both before and after, and the memory check
    // below then passes without measuring.
    return support::peakKibibytes().value_or(0) / 1024;
}

// A few bytes of a downloaded photo may claim any size, and decoding that would take gigabytes.
TEST_P(TextureCacheTest, APictureThatClaimsToBeLargerThanAnyScreenIsDamagedAndNeverDecoded) {
    const struct {
        const char* file;
        std::uint16_t width;
        std::uint16_t height;
    } claims[] = {{"tall.jpg", 16, 20000}, {"wide.jpg", 20000, 16}, {"vast.jpg", 20000, 20000}};
    writePicture(files.path("small.jpg"), 16, 16, quarters(16, 16));
    const std::string small = *readFile(files.path("small.jpg"), file_limit::kPictureBytes);
    // The frame header: its marker, length, precision, height and width.
    const std::size_t frame = small.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    // A peak never falls, so it is taken after the small picture is made, and only growth from
    // here on counts.
    const long peakBefore = peakMebibytes();
    for (const auto& [file, width, height] : claims) {
        std::string claiming = small;
        // JPEG stores these numbers high byte first: 20000 is 0x4E20, written as 0x4E, then 0x20.
        claiming[frame + 5] = char(height >> 8);
        claiming[frame + 6] = char(height & 0xFF);
        claiming[frame + 7] = char(width >> 8);
        claiming[frame + 8] = char(width & 0xFF);
        files.write(file, claiming);
        EXPECT_EQ(Sprite::tryCreate(files.path(file)), nullptr) << file;
    }
    // Decoded at even three bytes a pixel, 20000 x 20000 would take over 1100 MiB. The two narrow
    // pictures would stay far below the bound, so for them only the null result tells.
    EXPECT_LT(peakMebibytes() - peakBefore, 256) << "a claimed size was decoded";
    // The unaltered picture still loads, so it was the claimed size that got the others refused.
    EXPECT_NE(Sprite::tryCreate(files.path("small.jpg")), nullptr);
}

TEST_P(TextureCacheTest, PurgingKeepsWhatIsInUse) {
    files.write("used.json", R"({"size": [20, 20], "frames": {"a": {"rect": [0,0,4,4]}, "b": {"rect": [4,0,4,4]}}})");
    files.write("idle.json", R"({"size": [40, 40], "frames": {"c": {"rect": [0,0,4,4]}}})");
    frames.addSpriteFrames("used.json", "white.png");
    frames.addSpriteFrames("idle.json", "quarters.png");
    put(Sprite::createWithSpriteFrameName("a"));

    // Frames are purged before textures, since an idle frame could still hold its texture. No
    // sprite shows "b", yet it stays because "a" of the same sheet is in use.
    frames.removeUnusedSpriteFrames();
    textures.removeUnusedTextures();
    EXPECT_TRUE(frames.findFrame("b") && textures.find("white.png"));
    EXPECT_FALSE(frames.findFrame("c") || textures.find("quarters.png"));

    // Purging must also forget that the sheet was loaded, or adding it again would bring nothing
    // back.
    frames.addSpriteFrames("idle.json", "quarters.png");
    EXPECT_TRUE(frames.findFrame("c"));
}

TEST_P(TextureCacheTest, BackgroundLoadsAnswerInOrderInLaterFrames) {
    std::vector<float> widths;
    const auto note = [&](Texture* texture) { widths.push_back(texture ? texture->getPixelSize().width : -1); };
    // Already cached, this picture could be answered at once, yet it must wait for a later frame
    // and its turn behind the other two. The absent one answers with null, noted as -1.
    textures.addImage("white.png");
    for (const char* file : {"quarters.png", "absent.png", "white.png"})
        textures.addImageAsync(file, note);
    EXPECT_TRUE(widths.empty());

    const int reads = Files::instance().getReadCount();
    advance(0.2f);
    EXPECT_THAT(widths, ElementsAre(40, -1, 20));
    EXPECT_EQ(Files::instance().getReadCount(), reads) << "decoded again on the engine's thread";
    EXPECT_THAT(diagnostics::misses(), ElementsAre("picture absent.png"));
}

INSTANTIATE_TEST_SUITE_P(DrawingOffAndOn, TextureCacheTest, testing::Bool());

using TexturePixelsTest = DrawingTest;

TEST_F(TexturePixelsTest, APictureKeptUntilSeenHasItsSizeAtOnceAndItsPixelsThen) {
    TextureCache::instance().addImageWhenSeen("white.png");
    Sprite* card = put(Sprite::create("white.png"), {-50, 0});
    EXPECT_EQ(card->getContentSize(), Size(10, 10));
    draw();

    // The file changes after a frame in which the card was out of sight. Green can show only if
    // the pixels are read once the card is seen, though its size was known from the start.
    writePicture(files.path("white.png"), 20, 20, [](int, int) { return 0x00FF00FF; });
    card->setPosition({0, 0});
    draw();
    EXPECT_THAT(colorAt({5, 5}), IsColor(kGreen));
}

TEST_F(TexturePixelsTest, SixteenBitsKeepFourOfEachChannel) {
    writePicture(files.path("odd.png"), 9, 9, [](int, int) { return 0x1A80E6FF; });
    put(Sprite::createWithTexture(TextureCache::instance().addImage("odd.png", PixelFormat::RGBA4444)));
    draw();
    // Each channel goes to the nearest of 16 steps of 17: 0x1A is 26 / 17 = 1.5, so step 2 or
    // 0x22, where cutting off bits would give 0x11. The point lies in the last column of the
    // bottom row; nine pixels of two bytes make rows of 18 bytes, no multiple of OpenGL's default
    // row alignment of 4.
    EXPECT_THAT(colorAt({4, 0.5f}), IsColor(0x2288EE));
}

} // namespace
