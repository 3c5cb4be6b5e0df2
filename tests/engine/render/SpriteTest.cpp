/*
 * Checks where a sprite's pixels land and how they mix, from mirroring and blending to trimmed
 * sheet frames, repeated textures and progress bars. Most tests use a picture of four coloured
 * quarters, 20 units a side: red and green above, blue and paper below. One known point per
 * quarter therefore tells which part of the picture was drawn there. Pictures hold two pixels per
 * unit, so sheet descriptions give twice the sizes that the tests expect on screen.
 */
#include "engine/render/ProgressBar.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteFrameCache.h"
#include "render/backend/Graphics.h"
#include "support/DrawingTest.h"

using namespace engine;

namespace {

class SpriteTest : public DrawingTest {
protected:
    /// Loads a sheet described as 40 x 40 pixels. Its frame "green.png" is 10 x 10 units trimmed out of 20 x 20, with
    /// margins of 2 at the left and 4 at the top.
    void loadSheet(int pictureSide) {
        writePicture(files.path("sheet.png"), pictureSide, pictureSide, quarters(pictureSide, pictureSide));
        files.write("sheet.json", R"({"size": [40, 40], "frames": {
            "green.png": {"rect": [20, 0, 20, 20], "offset": [4, 8], "source": [40, 40]}}})");
        // A failed ASSERT leaves only this helper, and the calling test goes on without the sheet.
        ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFrames("sheet.json", "sheet.png"));
    }
};

TEST_F(SpriteTest, ShowsItsPictureUprightAndMirrorsItInPlace) {
    Sprite* sprite = put(Sprite::create("quarters.png"), {10, 30});
    const std::tuple<bool, bool, int> cases[] = {
        {false, false, kRed}, {true, false, kGreen}, {false, true, kBlue}, {true, true, kPaper}};
    for (const auto& [flipX, flipY, topLeft] : cases) {
        sprite->setFlipX(flipX);
        sprite->setFlipY(flipY);
        draw();
        EXPECT_EQ(inkBounds(), Rect(10, 30, 20, 20));
        EXPECT_THAT(colorAt({15, 45}), IsColor(topLeft));
    }
}

TEST_F(SpriteTest, BlendsAsAsked) {
    putBox({0, 0, 20, 20}, 0x004080);
    Sprite* top = putBox({0, 0, 20, 20}, 0x808000);
    // At opacity 128 green is the mean of 0x40 and 0x80, so 0x60. Adding gives 0xC0, and screening
    // takes off the product: 128 + 64 - 128 * 64 / 255 = 160, or 0xA0.
    const std::tuple<Blend, int, int> cases[] = {{kBlendNormal, 255, 0x808000},
                                                 {kBlendNormal, 128, 0x406040},
                                                 {kBlendNormal, 0, 0x004080},
                                                 {kBlendAdditive, 255, 0x80C080},
                                                 {kBlendScreen, 255, 0x80A080}};
    for (const auto& [blend, opacity, expected] : cases) {
        top->setBlend(blend);
        top->setOpacity(std::uint8_t(opacity));
        draw();
        EXPECT_THAT(colorAt({10, 10}), IsColor(expected));
    }
}

TEST_F(SpriteTest, TheColourOfTransparentPixelsDoesNotShow) {
    writePicture(files.path("veil.png"), 20, 20, [](int x, int) { return x < 10 ? 0xFF000080 : 0x00FF0000; });
    putBox({0, 0, 40, 40}, kBlue);
    // Enlarging spreads the filtered edge between the halves around x = 20. Unless colours are
    // weighted by alpha before filtering, the green of the fully transparent half would leak in
    // there.
    put(Sprite::create("veil.png"))->setScale(4);
    draw();
    EXPECT_THAT(colorAt({5, 5}), IsColor(0x80007F));
    EXPECT_EQ(colorAt({20, 5}) & kGreen, 0);
    EXPECT_THAT(colorAt({35, 5}), IsColor(kBlue));
}

TEST_F(SpriteTest, ABatchLendsItsBlendingToItsOwnSpritesOnly) {
    putBox({0, 0, 40, 10}, kBlue);
    SpriteBatch* batch = put(SpriteBatch::create("white.png"));
    batch->setBlend(kBlendAdditive);
    Sprite* inside = Sprite::create("white.png");
    inside->setColor({255, 0, 0});
    batch->addChild(inside);
    // This box has the same texture but is no child of the batch, so it must cover the blue rather
    // than add to it.
    putBox({20, 0, 10, 10}, kRed);
    draw();
    EXPECT_THAT(colorAt({2, 2}), IsColor(kRed | kBlue));
    EXPECT_THAT(colorAt({25, 2}), IsColor(kRed));
}

struct SpriteSheetTest : SpriteTest, testing::WithParamInterface<int> {};

TEST_P(SpriteSheetTest, ATrimmedFrameKeepsItsSizeAndPlaceWhateverSizeThePictureHas) {
    loadSheet(GetParam());
    Sprite* sprite = put(Sprite::createWithSpriteFrameName("green.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(20, 20));
    draw();
    // Of 20 units, 4 at the top and 10 of picture leave 6 below. Mirroring swaps the margins, so
    // the left becomes 20 - 2 - 10 = 8 and the bottom 4.
    EXPECT_EQ(inkBounds(), Rect(2, 6, 10, 10));
    EXPECT_THAT(colorAt({3, 7}), IsColor(kGreen));
    EXPECT_THAT(colorAt({11, 15}), IsColor(kGreen));

    sprite->setFlipX(true);
    sprite->setFlipY(true);
    draw();
    EXPECT_EQ(inkBounds(), Rect(8, 4, 10, 10));
}

INSTANTIATE_TEST_SUITE_P(HalfFullAndDouble, SpriteSheetTest, testing::Values(20, 40, 80));

struct RepeatTest : DrawingTest, testing::WithParamInterface<gfx::Extensions> {};

TEST_P(RepeatTest, APictureOfAnySizeRepeatsAlongTheChosenAxis) {
    // The device is replaced before the sprite loads its texture, so that the texture is made on
    // the device under test.
    gfx::Graphics::shared().replaceDevice(gfx::makeGlesDevice(GetParam()));
    Sprite* strip = put(Sprite::create("quarters.png"));
    strip->getTexture()->setWrap(TextureWrap::Repeat, TextureWrap::Clamp);
    // The strip starts 10 units into a picture 20 wide: x = 15 shows 25, which wraps to 5, the
    // left half. Downwards it clamps, so y = 15, which is 25 from the top, repeats the bottom row
    // and is blue.
    strip->setTextureRect({10, 0, 100, 40});
    draw();
    EXPECT_THAT(colorAt({5, 35}), IsColor(kGreen));
    EXPECT_THAT(colorAt({15, 35}), IsColor(kRed));
    EXPECT_THAT(colorAt({85, 35}), IsColor(kGreen));
    EXPECT_THAT(colorAt({95, 15}), IsColor(kBlue));
}

INSTANTIATE_TEST_SUITE_P(ByDeviceAndByShader, RepeatTest,
                         testing::Values(gfx::Extensions::Use, gfx::Extensions::Ignore));

TEST_F(SpriteTest, AProgressBarUncoversItsPictureWithoutSqueezingIt) {
    ProgressBar* bar = put(ProgressBar::create(Sprite::create("quarters.png"), ProgressBar::Direction::BottomToTop));
    bar->setPercentage(40);
    draw();
    EXPECT_EQ(inkBounds(), Rect(0, 0, 20, 8));
    // A picture squeezed into the 8 visible units would show its red upper half at this height.
    EXPECT_THAT(colorAt({5, 7}), IsColor(kBlue));
}

TEST_F(SpriteTest, AProgressBarCountsTrimmedMarginsAndStaysInRange) {
    loadSheet(40);
    ProgressBar* bar = put(ProgressBar::create(Sprite::createWithSpriteFrameName("green.png")));
    // Percentages count the whole 20 units, of which the picture fills 2 to 12: 5% ends at 1,
    // still in the margin, and 25% ends at 5, showing 3. Values out of range are clamped, and NAN
    // counts as nothing.
    const std::pair<float, float> cases[] = {{5, 0}, {25, 3}, {250, 10}, {-1, 0}, {NAN, 0}};
    for (const auto& [percentage, width] : cases) {
        bar->setPercentage(percentage);
        draw();
        EXPECT_EQ(inkBounds().size.width, width) << percentage;
    }
}

} // namespace
