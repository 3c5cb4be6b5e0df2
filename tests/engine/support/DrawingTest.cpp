/*
 * Starts the engine for a test and turns its frames into values that can be compared. `start`
 * opens the context, if one is wanted, before the host, and lays out the resources before anything
 * can load them. `draw` copies the frame into `shot`, which `colorAt` and `inkBounds` read, so
 * both answer for the last `draw` and not for later changes to the scene.
 */
#include "support/DrawingTest.h"

using namespace engine;

void DrawingTest::start(bool drawing) {
    // Room for the tests that enlarge the window.
    if (drawing) {
        // A failed assertion leaves `start` here, with `scene` still null.
        ASSERT_TRUE(context.emplace(480, 320).isOpen());
    }
    std::filesystem::create_symlink(TEXT_FONT, files.path("text.ttf"));
    std::filesystem::create_symlink(FALLBACK_FONT, files.path("fallback.ttc"));
    writePicture(files.path("white.png"), 20, 20, [](int, int) { return 0xFFFFFFFF; });
    writePicture(files.path("quarters.png"), 40, 40, quarters(40, 40));

    diagnostics::clear();
    host::start({files.path(), files.path(), drawing, false});
    host::resize({240, 160});
    Director& director = Director::instance();
    director.getView().setDesignResolution({120, 80}, FitPolicy::ShowAll);
    director.setContentScaleFactor(2);
    scene = Scene::create();
    director.replaceScene(scene);
    host::tick(0);
}

Sprite* DrawingTest::putBox(Rect rect, int color) {
    Sprite* box = put(Sprite::create("white.png"), rect.origin);
    box->setTextureRect({{}, rect.size});
    box->setColor({std::uint8_t(color >> 16), std::uint8_t(color >> 8), std::uint8_t(color)});
    return box;
}

void DrawingTest::draw() {
    host::draw();
    shot = Renderer::instance().readPixels();
}

int DrawingTest::colorAt(Point point) const {
    const Point pixel = Director::instance().getView().designToSurface(point);
    // Four bytes a pixel, rows from the top; `at` throws for a point beyond the end of the
    // picture.
    const std::size_t at = (std::size_t(pixel.y) * shot.width + std::size_t(pixel.x)) * 4;
    return shot.rgba.at(at) << 16 | shot.rgba.at(at + 1) << 8 | shot.rgba.at(at + 2);
}

Rect DrawingTest::inkBounds() const {
    std::optional<Rect> pixels;
    const std::uint8_t* pixel = shot.rgba.data();
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x, pixel += 4) {
            const Rect here(float(x), float(y), 1, 1);
            // The three channels must add up to more than 8, so that a trace of rounding does not
            // count as ink.
            if (pixel[0] + pixel[1] + pixel[2] > 8)
                pixels = here.united(pixels.value_or(here));
        }
    }
    if (!pixels)
        return {};
    const View& view = Director::instance().getView();
    // Surface rows run downwards and design units upwards, so the largest row gives the lower
    // edge.
    const Point low = view.surfaceToDesign({pixels->minX(), pixels->maxY()});
    const Point high = view.surfaceToDesign({pixels->maxX(), pixels->minY()});
    // Rounding to sixteenths takes out float noise, so that tests can compare bounds exactly.
    const auto tidy = [](float units) { return std::round(units * 16) / 16; };
    return {tidy(low.x), tidy(low.y), tidy(high.x - low.x), tidy(high.y - low.y)};
}

void DrawingTest::advance(float seconds, int framesPerSecond) {
    // Rounds to whole frames: 0.5 s at 60 a second is 30 ticks.
    for (long frame = std::lround(seconds * float(framesPerSecond)); frame > 0; --frame)
        host::tick(1.f / float(framesPerSecond));
}

Painter DrawingTest::quarters(int width, int height) {
    return [=](int x, int y) {
        constexpr std::uint32_t kColors[2][2] = {{kRed, kGreen}, {kBlue, kPaper}};
        return kColors[y >= height / 2][x >= width / 2] << 8 | 0xFF;
    };
}
