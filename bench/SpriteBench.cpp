/*
 * Compares the engine's speed at drawing a swarm of moving sprites with that of a bare replay of
 * one of its frames. MovingSprites opens a context, starts the swarm and hands over to
 * compareWithBareLoop, which first checks that both draw the same picture, then warms up, then
 * times them in turn. Only the engine's sprites move; the replay repeats its recorded frame, with
 * the same number of quads.
 */
#include "BareReplay.h"

#include "TemporaryFolder.h"
#include "engine/platform/Host.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "support/Allocations.h"
#include "support/OffscreenContext.h"
#include "support/Pictures.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

using namespace engine;

namespace {

// In one draw call these make 20,000 vertices, within reach of the replay's 16-bit indices.
constexpr int kSpriteCount = 5000;
constexpr int kSpritePixels = 32;
constexpr Size kWindowPixels{960, 640};
constexpr float kFrameSeconds = 1 / 60.f;
constexpr int kWarmUpFrames = 10;

/// Sprites that bounce about inside the window.
class Swarm : public Scene {
public:
    Swarm() {
        // The fixed seed gives each run the same swarm.
        std::mt19937 dice(1);
        std::uniform_real_distribution<float> share(0, 1), speed(-60, 60);
        for (int i = 0; i < kSpriteCount; ++i) {
            Sprite* sprite = Sprite::create("ball.png");
            sprite->setPosition({share(dice) * winSize().width, share(dice) * winSize().height});
            addChild(sprite);
            m_velocities.push_back({speed(dice), speed(dice)});
        }
        scheduleUpdate();
    }

    void update(float dt) override {
        const Size size = winSize();
        // Velocities are matched to children by order alone, so each child needs exactly one entry
        // in m_velocities.
        auto velocity = m_velocities.begin();
        for (Node* sprite : getChildren()) {
            const Point position = sprite->getPosition() + *velocity * dt;
            // The sprite may stand outside for one frame, and an equal step brings it back: from
            // 0.5 at -60 a second it goes to -0.5, turns, and returns to 0.5. A shorter second
            // step could leave it outside, to turn again.
            if (position.x < 0 || position.x > size.width)
                velocity->x *= -1;
            if (position.y < 0 || position.y > size.height)
                velocity->y *= -1;
            sprite->setPosition(position);
            ++velocity;
        }
    }

private:
    std::vector<Point> m_velocities;
};

void startSwarm(const TemporaryFolder& files) {
    writePicture(files.path("ball.png"), kSpritePixels, kSpritePixels, [](int x, int y) {
        // The middle of pixels 0 to 31 is 15.5. A corner lies about 21.9 away and so gets a lowest
        // byte of 0, which leaves a disc. The factor 8 reaches 248 at pixel 31, so each coordinate
        // stays within its byte.
        const float fromCenter = std::hypot(float(x) - 15.5f, float(y) - 15.5f);
        return std::uint32_t(x * 8) << 24 | y * 8 << 16 | 0xC000 | (fromCenter < 16 ? 0xFF : 0);
    });
    host::start({files.path(), files.path(), true, false});
    host::resize(kWindowPixels);
    Director& director = Director::instance();
    director.getView().setDesignResolution(kWindowPixels / 2, FitPolicy::ShowAll);
    director.setContentScaleFactor(2);
    // Comes last because the swarm's constructor loads the picture and spreads the sprites over
    // winSize().
    director.replaceScene(create<Swarm>());
}

void playFrame() {
    host::tick(kFrameSeconds);
    host::draw();
    // Waits for the drawing to end, so that a caller's clock covers it and not just the sending of
    // commands.
    glFinish();
}

template <class Work>
double secondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The engine's frames and the bare ones take turns, so that whatever else the machine is doing slows both alike.
void compareWithBareLoop(benchmark::State& state) {
    playFrame();
    const BareReplay replay;
    // Must be read before the replay draws over it. No tick has passed since the recording, so the
    // sprites stand where the replay has them.
    const Screenshot enginePicture = Renderer::instance().readPixels();
    replay.draw();
    if (Renderer::instance().readPixels().rgba != enginePicture.rgba)
        return state.SkipWithError("the bare loop does not draw the same picture");
    // The software driver compiles code for each new kind of frame that it meets, and allocates as it does so.
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        playFrame();
        replay.draw();
    }

    double engineSeconds = 0;
    double bareSeconds = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = allocationCount();
        const double seconds = secondsFor(playFrame);
        allocations += allocationCount() - before;
        // Only the engine's frame is reported as the iteration's time; the replay's goes into the
        // counters.
        state.SetIterationTime(seconds);
        engineSeconds += seconds;
        bareSeconds += secondsFor([&] { replay.draw(); });
    }
    state.counters["fps"] = double(state.iterations()) / engineSeconds;
    state.counters["bareFps"] = double(state.iterations()) / bareSeconds;
    // Both sides ran equally often, so the ratio of frame rates is the inverse ratio of times: 18
    // ms bare against 20 ms gives 0.9.
    state.counters["shareOfBareFps"] = bareSeconds / engineSeconds;
    state.counters["drawCalls"] = Renderer::instance().getStatistics().drawCalls;
    state.counters["quads"] = Renderer::instance().getStatistics().quads;
    state.counters["allocations"] = double(allocations);
}

/// The aim: at least 0.9 of the bare frame rate, in one draw call, with no allocation.
void MovingSprites(benchmark::State& state) {
    // Declared first and so destroyed last: the replay, the engine and the files all go while the
    // context is still open.
    const OffscreenContext context(int(kWindowPixels.width), int(kWindowPixels.height));
    if (!context.isOpen())
        return state.SkipWithError("no OpenGL ES 2 context");
    const TemporaryFolder files;
    startSwarm(files);
    compareWithBareLoop(state);
    host::shutDown();
}

BENCHMARK(MovingSprites)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
