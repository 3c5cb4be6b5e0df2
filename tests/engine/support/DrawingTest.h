#pragma once

#include "TemporaryFolder.h"
#include "engine/core/Diagnostics.h"
#include "engine/platform/Host.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "support/OffscreenContext.h"
#include "support/Pictures.h"

#include <gmock/gmock.h>

#include <optional>

/// Colours as 0xRRGGBB.
constexpr int kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kPaper = 0xFFFFFF, kNothing = 0x000000;

/// The engine drawing offscreen, on an empty scene of 120 x 80 units at two pixels each. Its resources are the default
/// and fallback fonts, "white.png" (10 x 10 units) and "quarters.png" (20 x 20 units: red and green above blue and
/// white), and whatever a test adds to `files`.
class DrawingTest : public testing::Test {
protected:
    void SetUp() override { start(true); }
    void TearDown() override { engine::host::shutDown(); }
    void start(bool drawing);

    /// Puts the node on the scene with its bottom left corner at the point.
    template <class T>
    T* put(T* node, engine::Point corner = {}) {
        node->setAnchorPoint({});
        node->setPosition(corner);
        scene->addChild(node);
        return node;
    }
    /// A plain sprite over the rectangle, on the scene.
    engine::Sprite* putBox(engine::Rect rect, int color);

    /// Draws a frame and keeps its pixels for the functions below.
    void draw();
    int colorAt(engine::Point point) const;
    /// The bounds, in design units, of everything that is not black.
    engine::Rect inkBounds() const;

    static engine::Renderer::Statistics statistics() { return engine::Renderer::instance().getStatistics(); }
    static void advance(float seconds, int framesPerSecond = 60);
    static Painter quarters(int width, int height);

    TemporaryFolder files;
    std::optional<OffscreenContext> context;
    engine::Scene* scene = nullptr;
    engine::Screenshot shot;
};

/// The same with drawing off.
class BlindTest : public DrawingTest {
protected:
    void SetUp() override { start(false); }
};

MATCHER_P(IsColor, expected, "") {
    *result_listener << std::hex << "which is 0x" << arg << ", not 0x" << expected;
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs((arg >> shift & 0xFF) - (expected >> shift & 0xFF)) <= 3;
    });
}

namespace engine {
inline void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.size.width << " x " << rect.size.height << " at " << rect.minX() << ", " << rect.minY();
}
} // namespace engine
