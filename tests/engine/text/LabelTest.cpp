/*
 * Checks labels by the pixels they leave, by their measured size and by the misses that
 * diagnostics collects. The drawing tests go through `put`, `draw` and then `inkBounds` or
 * `colorAt`, and have to draw again after a change before they look. The blind tests measure with
 * no context at all, which shows that layout does not depend on drawing. Tolerances allow for the
 * shapes of the font; the bitmap font is made up here, so its numbers are exact.
 */
#include "engine/text/Label.h"
#include "engine/text/BitmapLabel.h"
#include "support/DrawingTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using LabelTest = DrawingTest;
using BlindLabelTest = BlindTest;

TEST_F(LabelTest, TextIsAlignedInItsBox) {
    Label* label = put(Label::create("HEH", "", 16, {100, 60}), {10, 10});
    const auto inkWhen = [&](HAlign horizontal, VAlign vertical) {
        label->setHorizontalAlignment(horizontal);
        label->setVerticalAlignment(vertical);
        draw();
        return inkBounds();
    };
    const Rect first = inkWhen(HAlign::Left, VAlign::Top);
    EXPECT_NEAR(first.minX(), 11, 1.5);
    EXPECT_NEAR(first.maxY(), 66, 2);
    // The box runs from (10, 10) to (110, 70), which puts its centre at (60, 40).
    EXPECT_NEAR(inkWhen(HAlign::Center, VAlign::Center).center().distanceTo({60, 40}), 0, 1);
    const Rect last = inkWhen(HAlign::Right, VAlign::Bottom);
    EXPECT_NEAR(last.maxX(), 109, 1.5);
    EXPECT_NEAR(last.minY(), 14, 2);
}

TEST_F(LabelTest, ShowsItsLatestTextTintedAndCanBeCut) {
    Label* label = put(Label::create("H", "", 30));
    label->setColor({0, 255, 0});
    draw();
    label->setString("HHHH");
    draw();
    const Rect ink = inkBounds();
    EXPECT_NEAR(ink.maxX(), label->getContentSize().width, 4);
    // A little way in from the left edge, at half height, lies the stem of the first H.
    EXPECT_THAT(colorAt({ink.minX() + 1.5f, ink.midY()}), IsColor(kGreen));

    label->setTextureRect({0, 0, 30, label->getContentSize().height});
    draw();
    // Only the right edge moves, to 30 exactly: the text is cut there, not squeezed into the
    // narrower rectangle.
    EXPECT_EQ(inkBounds(), Rect(ink.minX(), ink.minY(), 30 - ink.minX(), ink.size.height));
}

TEST_F(LabelTest, StaysSharpAndInPlaceWhenTheWindowGrows) {
    put(Label::create("HEH", "", 30), {10.1f, 10.1f});
    const auto greyShare = [&] {
        draw();
        float grey = 0, inked = 0;
        // The text is white on black, so the red byte of a pixel is enough to tell ink from grey.
        for (std::size_t red = 0; red < shot.rgba.size(); red += 4) {
            inked += shot.rgba[red] > 20;
            grey += shot.rgba[red] > 20 && shot.rgba[red] < 235;
        }
        return grey / inked;
    };
    const float smallWindow = greyShare();
    const Point center = inkBounds().center();
    host::resize({480, 320});
    // Edges stay one pixel wide, where a stretched picture would have more grey than before.
    EXPECT_LT(greyShare(), smallWindow * 0.7f);
    EXPECT_NEAR(inkBounds().center().distanceTo(center), 0, 0.6);
}

TEST_F(LabelTest, ChineseComesFromTheFallbackFontAndAGlyphNobodyHasIsReported) {
    put(Label::create("一", "", 20));
    draw();
    // The character is one flat stroke, wide and low, while the box for a missing glyph would be
    // tall.
    EXPECT_GT(inkBounds().size.width, 16);
    EXPECT_LT(inkBounds().size.height, 4) << "a box in place of the single stroke";
    EXPECT_THAT(diagnostics::misses(), IsEmpty());

    Label::create("😀", "text.ttf", 20);
    EXPECT_THAT(diagnostics::misses(), ElementsAre("glyph U+1F600 in text.ttf"));
}

TEST_F(BlindLabelTest, MeasuresAndWrapsWithDrawingOff) {
    const Size line = Label::create("Run for the hills", "", 12)->getContentSize();
    Label* label = Label::create("Run for the hills", "", 12, {line.width, 0});
    // A box exactly as wide as the text must not wrap it; two units less must.
    EXPECT_EQ(label->getContentSize(), line);
    label->setDimensions({line.width - 2, 0});
    EXPECT_EQ(label->getContentSize().height, 2 * line.height);
    // A height of 0 sets no limit, so two lines fit until the height is fixed at one line.
    EXPECT_FALSE(label->isOverflowing());
    label->setDimensions({line.width - 2, line.height});
    EXPECT_TRUE(label->isOverflowing());
}

TEST_F(BlindLabelTest, AnUnknownOrDamagedFontGivesTheDefault) {
    files.write("broken.ttf", "not a font");
    const Size usual = Label::create("Hello", "text.ttf", 12)->getContentSize();
    EXPECT_EQ(Label::create("Hello", "Some Serif", 12)->getContentSize(), usual);
    EXPECT_EQ(Label::create("Hello", "broken.ttf", 12)->getContentSize(), usual);
    // Only the damaged file is reported; the unknown name falls back silently.
    EXPECT_THAT(diagnostics::misses(), ElementsAre("font broken.ttf"));
}

struct BitmapLabelTest : DrawingTest, testing::WithParamInterface<int> {};

TEST_P(BitmapLabelTest, SetsKernedAlignedLinesWhateverSizeThePictureHas) {
    writePicture(files.path("blocks.png"), GetParam(), GetParam(), quarters(GetParam(), GetParam()));
    // The line ends differ and the last line has none, so the reader has to cope with all three.
    files.write("blocks.fnt", "common lineHeight=32 base=28 scaleW=40 scaleH=40 pages=1\n"
                              "page id=0 file=\"blocks.png\"\r\n"
                              "char id=82 x=0 y=0 width=20 height=20 xoffset=0 yoffset=4 xadvance=24\n"
                              "char id=71 x=20 y=0 width=20 height=20 xoffset=2 yoffset=4 xadvance=24\n"
                              "kerning first=82 second=71 amount=-4");
    BitmapLabel* label = put(BitmapLabel::create("", "blocks.fnt", HAlign::Right));
    label->setString("RG?\nR");
    put(BitmapLabel::create("R", "absent.fnt"));
    draw();
    // In font pixels G starts at 24 - 4 = 20 and advances 24, which makes 44, or 22 units at scale
    // 2. Two lines of 32 pixels make 32 units, and the unknown "?" adds nothing.
    EXPECT_EQ(label->getContentSize(), Size(22, 32));
    // G is drawn from 22 to 42 pixels, so ink ends at 21 units. Glyphs sit 2 units below the top
    // of their line and are 10 high: the upper line covers 20 to 30, the lower 4 to 14.
    EXPECT_EQ(inkBounds(), Rect(0, 4, 21, 26));
    EXPECT_THAT(colorAt({5, 25}), IsColor(kRed));
    EXPECT_THAT(colorAt({16, 25}), IsColor(kGreen));
    EXPECT_THAT(colorAt({5, 9}), IsColor(kNothing));
    // The second line is 12 units wide, so aligned right in 22 it starts at 10.
    EXPECT_THAT(colorAt({15, 9}), IsColor(kRed));
    EXPECT_THAT(diagnostics::misses(), ElementsAre("glyph U+003F in blocks.fnt", "font absent.fnt"));
}

// The font declares a 40 x 40 picture; at 20 its glyph rectangles have to be scaled down.
INSTANTIATE_TEST_SUITE_P(HalfAndFull, BitmapLabelTest, testing::Values(20, 40));

} // namespace
