/*
 * Checks how the renderer turns a scene into draw calls, and what must survive clipping, painting
 * into textures and a new context. A test arranges sprites, draws, then compares the call
 * statistics or the colours of the frame with values worked out by hand. Nodes added with put
 * stand on their lower left corner, while a sprite merely created is centred on its position,
 * which matters for the points picked below.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "support/Allocations.h"
#include "support/DrawingTest.h"

using namespace engine;

namespace {

using RendererTest = DrawingTest;

TEST_F(RendererTest, NeighboursOfOneTextureAndBlendingShareADrawCallWhateverTheirParents) {
    putBox({0, 0, 10, 10}, kRed);
    put(Node::create(), {30, 30})->addChild(Sprite::create("white.png"));
    put(Sprite::create("quarters.png"), {-20, 0}); // Off screen, so it must not split the call.
    Sprite* last = putBox({50, 0, 10, 10}, kBlue);
    draw();
    EXPECT_EQ(statistics().drawCalls, 1);
    EXPECT_EQ(statistics().quads, 3);
    EXPECT_EQ(statistics().culledQuads, 1);

    last->setBlend(kBlendAdditive);
    draw();
    EXPECT_EQ(statistics().drawCalls, 1) << "a glow needs no call of its own";

    last->setBlend(kBlendScreen);
    draw();
    EXPECT_EQ(statistics().drawCalls, 2);
}

// The green box may join the red one's call past the other picture while they lie apart. Moved to
// (25, 25) it covers part of that picture, and joining early would leave the picture's blue
// quarter on top at (33, 33).
TEST_F(RendererTest, AQuadJoinsAnEarlierCallOnlyIfItPassesNothingThatItCovers) {
    putBox({0, 0, 10, 10}, kRed);
    put(Sprite::create("quarters.png"), {30, 30});
    Sprite* last = putBox({60, 30, 10, 10}, kGreen);
    draw();
    EXPECT_EQ(statistics().drawCalls, 2);
    EXPECT_THAT(colorAt({65, 35}), IsColor(kGreen));

    last->setPosition({25, 25});
    draw();
    EXPECT_EQ(statistics().drawCalls, 3);
    EXPECT_THAT(colorAt({33, 33}), IsColor(kGreen));
}

TEST_F(RendererTest, AGlowIsWeightedByTheAlphaOfItsPictureAndOfItsNode) {
    writePicture(files.path("haze.png"), 20, 20, [](int, int) { return 0xFF000080; });
    putBox({0, 0, 10, 10}, kBlue);
    Sprite* glow = put(Sprite::create("haze.png"));
    glow->setBlend(kBlendAdditive);
    // Each alpha of 128 counts twice, as 0.502 squared or about 0.252: red is 255 * 0.252 = 64
    // (0x40), and with the node's alpha too 64 * 0.252 = 16 (0x10).
    for (const auto& [opacity, expected] : {std::pair(255, 0x4000FF), std::pair(128, 0x1000FF)}) {
        glow->setOpacity(std::uint8_t(opacity));
        draw();
        EXPECT_THAT(colorAt({5, 5}), IsColor(expected));
    }
}

// Two calls for 16385 quads mean that one carries between 8193 and 16384. The green box comes last
// and stands apart, so it shows that the second call was really drawn.
TEST_F(RendererTest, MoreQuadsThanOneCallCarriesAreAllDrawn) {
    for (int i = 0; i < 16384; ++i)
        putBox({0, 0, 1, 1}, kRed);
    putBox({50, 50, 10, 10}, kGreen);
    draw();
    EXPECT_EQ(statistics().drawCalls, 2);
    EXPECT_THAT(colorAt({55, 55}), IsColor(kGreen));
}

TEST_F(RendererTest, ClipsNestEndAndFollowTheBarsOfAWideWindow) {
    host::resize({400, 160});
    Node* outer = put(Node::create());
    outer->setClipRect(Rect(10, 10, 40, 30));
    Sprite* inner = Sprite::create("white.png");
    inner->setScale(100);
    inner->setClipRect(Rect(30, 20, 80, 50));
    // The clips share x 30 to 50 and y 20 to 40. The inner one is not enlarged by its own node's
    // scale of 100.
    outer->addChild(inner);
    draw();
    EXPECT_EQ(inkBounds(), Rect(30, 20, 20, 20));

    // Now the clips share nothing, so the sprite must vanish. The red box drawn after them shows
    // that clipping has ended, and is itself cut at x = 120, where the scene gives way to the bar.
    inner->setClipRect(Rect(60, 50, 10, 10));
    putBox({100, 0, 100, 10}, kRed);
    draw();
    EXPECT_EQ(inkBounds(), Rect(100, 0, 20, 10));
}

TEST_F(RendererTest, ARenderTextureKeepsWhatWasPaintedUprightAndClipped) {
    putBox({0, 0, 120, 80}, 0x404040);
    RenderTexture* picture = put(RenderTexture::create({60, 30}), {50, 40});
    Sprite* stamp = Sprite::create("quarters.png");
    stamp->setPosition({10, 10});
    picture->paint(*stamp);
    draw();
    stamp->setPosition({40, 10});
    // The clip counts in the picture's own units, so it keeps the lower half of the second stamp:
    // (85, 45) is painted and (85, 55) is not. The first stamp must outlast the second painting,
    // which comes a frame later.
    stamp->setClipRect(Rect(0, 0, 60, 10));
    picture->paint(*stamp);
    draw();
    EXPECT_THAT(colorAt({55, 55}), IsColor(kRed));
    EXPECT_THAT(colorAt({65, 45}), IsColor(kPaper));
    EXPECT_THAT(colorAt({85, 45}), IsColor(kBlue));
    EXPECT_THAT(colorAt({85, 55}), IsColor(0x404040));
    EXPECT_THAT(colorAt({10, 10}), IsColor(0x404040));
}

TEST_F(RendererTest, EveryKindOfTextureComesBackAfterALostContext) {
    put(Sprite::create("quarters.png"));
    writePicture(files.path("small.png"), 9, 9, quarters(9, 9));
    put(Sprite::createWithTexture(TextureCache::instance().addImage("small.png", PixelFormat::RGBA4444)), {30, 0});
    put(Label::create("Hello", "", 14), {0, 40});
    put(RenderTexture::create({20, 20}), {60, 0})->paint(*Sprite::create("quarters.png"));
    draw();
    ASSERT_EQ(statistics().culledQuads, 0);
    const Screenshot before = shot;

    context->recreate();
    Renderer::instance().reload();
    draw();
    EXPECT_TRUE(shot.rgba == before.rgba);
    // Equal frames would also result if the painted texture had been blank both times, so one of
    // its colours is checked as well.
    EXPECT_THAT(colorAt({65, 5}), IsColor(kGreen));
}

using LateDrawingTest = BlindTest;

TEST_F(LateDrawingTest, WhatWasMadeWithDrawingOffShowsOnceItIsOn) {
    RenderTexture* inner = RenderTexture::create({20, 20});
    inner->setPosition({10, 10});
    inner->paint(*Sprite::create("quarters.png"));
    put(RenderTexture::create({20, 20}))->paint(*inner);
    put(Label::create("Hello", "", 14), {0, 40});
    host::draw();

    // The context has to exist before the renderer opens on it. Reloading then has to replay the
    // paintings asked for while drawing was off, the inner one before the outer that shows it.
    context.emplace(240, 160);
    Renderer::instance().open(true);
    Renderer::instance().reload();
    draw();
    EXPECT_GT(inkBounds().maxY(), 50);
    EXPECT_THAT(colorAt({5, 5}), IsColor(kGreen));
}

TEST_F(RendererTest, AScreenshotIsAPictureOfTheWindow) {
    putBox({0, 60, 20, 20}, kRed)->setOpacity(128);
    draw();
    const Screenshot original = shot;
    ASSERT_TRUE(Renderer::instance().saveScreenshot(files.path("shot.png")));
    EXPECT_FALSE(Renderer::instance().saveScreenshot(files.path("nowhere/shot.png")));

    // Green lies under the saved picture, so a translucent, shifted or upside-down screenshot
    // would differ from the original.
    putBox({0, 0, 120, 80}, kGreen);
    put(Sprite::create("shot.png"));
    draw();
    EXPECT_TRUE(shot.rgba == original.rgba);
}

TEST_F(RendererTest, ASteadyFrameAllocatesNothing) {
    put(Sprite::create("quarters.png"))->setClipRect(Rect(0, 0, 10, 10));
    put(Label::create("Score", "", 12));
    put(create<ParticleSystem>(ParticleSettings{.texture = "white.png", .life = 0.1f, .speed = 50}), {60, 40});
    const auto play = [] {
        for (int frame = 0; frame < 20; ++frame) {
            host::tick(1 / 60.f);
            host::draw();
        }
    };
    // The first run lets buffers grow and particles of 0.1 s be born and die for a third of a
    // second. Only the second run is held to no allocations, and a count above zero shows that the
    // counter works.
    play();
    const std::size_t before = allocationCount();
    play();
    EXPECT_GT(before, 0u);
    EXPECT_EQ(allocationCount(), before);
}

} // namespace
