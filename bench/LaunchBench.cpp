// The launch and the memory of the game, against those of a bare SDL and OpenGL window.

#include "Frames.h"
#include "support/BusyRun.h"
#include "support/Login.h"
#include "support/SceneQuery.h"

#include <algorithm>

namespace {

constexpr int kLaunches = 9;
constexpr int kBusiestMap = 5;
constexpr int kRunSeconds = 180;

/// Starts a program of the build folder, and gives the probe's figures at its first frame; "clock" is the wait for it.
Figures launch(benchmark::State& state, const std::string& program, const support::TempFolder& data) {
    const std::filesystem::path folder = desktop::getInstallFolder();
    const double start = millisecondsOn(CLOCK_MONOTONIC);
    Figures figures = figuresOf(state, {"env", "LD_PRELOAD=" + (folder / "libquenfall-probe.so").string(),
                                        "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "LP_NUM_THREADS=0",
                                        folder / program, "--data-dir", data.getPath()});
    figures["clock"] -= start;
    return figures;
}

double medianOf(std::vector<Figures>& launches, const std::string& figure) {
    std::ranges::sort(launches, {}, [&](Figures& figures) { return figures[figure]; });
    return launches[launches.size() / 2][figure];
}

/// The aim: within 2 times the bare window's time. The two take turns; the data folder is that of a returning player.
void firstFrame(benchmark::State& state) {
    const support::TempFolder data;
    std::vector<Figures> bare, game;
    for (auto _ : state) {
        for (int i = 0; i < kLaunches && !state.error_occurred(); ++i) {
            bare.push_back(launch(state, "quenfall-bare-window", data));
            game.push_back(launch(state, "quenfall", data));
        }
    }
    state.counters["milliseconds"] = medianOf(game, "clock");
    state.counters["bareMilliseconds"] = medianOf(bare, "clock");
    state.counters["timesBare"] = medianOf(game, "clock") / medianOf(bare, "clock");
    state.counters["timesBareCpu"] = medianOf(game, "cpu") / medianOf(bare, "cpu");
}
BENCHMARK(firstFrame)->Apply(once);

/// With drawing and sound on: at the title, and the most in a run that follows the home scene.
const Trial residentMemory("memory", [](support::Harness& game, int) {
    switchSoundOn();
    switchDrawingOn(game);
    support::skipIntroduction();
    playFrame(game);
    if (!game.waitUntil([] { return support::findOnTop("StartScene"); }))
        Trial::fail("the title never came");
    game.wait(1);
    playFrame(game);
    Figures figures{{"title", residentMegabytes()}};

    if (!support::logIn(game))
        Trial::fail("the home scene never came");
    playFrame(game);
    support::BusyRun run(game);
    if (const std::optional<std::string> failure = run.start(support::BusyRun::setupFor(kBusiestMap)))
        Trial::fail(*failure);
    for (int frame = 0; frame < kRunSeconds * 60; ++frame) {
        run.act();
        game.step();
        if (frame % 120 == 0) {
            playFrame(game);
            figures["run"] = std::max(figures["run"], residentMegabytes());
        }
    }
    return figures;
});

/// The aims: at most 100 MB above the bare window at the title, and 200 MB in a run.
void memory(benchmark::State& state) {
    for (auto _ : state) {
        const double bare = launch(state, "quenfall-bare-window", {})["megabytes"];
        Figures game = residentMemory.run(state);
        state.counters["bareMegabytes"] = bare;
        state.counters["titleAboveBare"] = game["title"] - bare;
        state.counters["runAboveBare"] = game["run"] - bare;
    }
}
BENCHMARK(memory)->Apply(once);

} // namespace
