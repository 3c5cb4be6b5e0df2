// Ten minutes of a busy run, with the full content, played by the bot.

#include "BareReplay.h"
#include "Frames.h"
#include "support/BusyRun.h"

namespace {

using support::BusyRun;
using support::Harness;

constexpr int kMapCount = 6;
constexpr int kMinutes = 10;
constexpr int kFramesPerMinute = 60 * 60;
constexpr int kFramesPerSample = 45;

void start(BusyRun& run, int map) {
    if (const std::optional<std::string> failure = run.start(BusyRun::setupFor(map)))
        Trial::fail(*failure);
}

/// Plays the ten minutes, each by a call of `playMinute`, and gives what the calls gave.
auto byMinute(BusyRun& run, auto playMinute) {
    std::map<int, decltype(playMinute(1))> minutes;
    for (int minute = 1; minute <= kMinutes; ++minute)
        minutes[minute] = playMinute(minute);
    if (!run.isUnderWay())
        Trial::fail("the run ended early");
    return minutes;
}

/// The aims: at most 40 draw calls in any frame, no file read, and no more nodes late than early.
const Trial counts("counts", [](Harness& game, int map) {
    BusyRun run(game);
    start(run, map);
    auto minutes = byMinute(run, [&](int) { return run.count(60); });
    Figures figures{{"nodesMinute2", minutes[2].mostNodes}, {"nodesMinute10", minutes[kMinutes].mostNodes}};
    for (const auto& [minute, census] : minutes) {
        figures["mostDrawCalls"] = std::max<double>(figures["mostDrawCalls"], census.mostDrawCalls);
        figures["mostQuads"] = std::max<double>(figures["mostQuads"], census.mostQuads);
        figures["filesRead"] += census.filesRead;
    }
    return figures;
});

/// The aim: with drawing off, at least 200 times faster than real time. The bot's own thinking is left out.
const Trial simulation("simulation", [](Harness& game, int map) {
    BusyRun run(game);
    start(run, map);
    auto minutes = byMinute(run, [&](int) {
        double milliseconds = 0;
        for (int frame = 0; frame < kFramesPerMinute; ++frame) {
            run.act();
            milliseconds += cpuMillisecondsFor([&] { game.step(); });
        }
        return milliseconds;
    });
    double total = 0;
    for (const auto& [minute, milliseconds] : minutes)
        total += milliseconds;
    return Figures{{"timesRealTime", kMinutes * 60'000 / total},
                   {"microsecondsMinute2", minutes[2] * 1000 / kFramesPerMinute},
                   {"microsecondsMinute10", minutes[kMinutes] * 1000 / kFramesPerMinute}};
});

struct FrameCost {
    double wholeMilliseconds = 0;
    double bareMilliseconds = 0;
};

/// The mean over frames spread through a minute. Each is replayed at once, so that both meet the same machine.
FrameCost sampleMinute(Harness& game, BusyRun& run) {
    constexpr int kSamples = kFramesPerMinute / kFramesPerSample;
    FrameCost cost;
    for (int sample = 0; sample < kSamples; ++sample) {
        for (int frame = 2; frame < kFramesPerSample; ++frame) {
            run.act();
            game.step();
        }
        // Catches up on the lettering that the undrawn frames have left over.
        run.act();
        playFrame(game);
        run.act();
        cost.wholeMilliseconds += playFrame(game) / kSamples;

        const BareReplay replay;
        replay.draw(); // The driver finishes a new program when it is first used.
        cost.bareMilliseconds += cpuMillisecondsFor([&] { replay.draw(); }) / kSamples;
    }
    return cost;
}

/// The aims: the whole frame at most 1.2 times its bare replay, and in the tenth minute 1.2 times that of the second.
const Trial frames("frames", [](Harness& game, int map) {
    switchDrawingOn(game);
    BusyRun run(game);
    start(run, map);
    auto minutes = byMinute(run, [&](int minute) {
        if (minute == 2 || minute == kMinutes)
            return sampleMinute(game, run);
        for (int frame = 0; frame < kFramesPerMinute; ++frame) {
            run.act();
            game.step();
        }
        return FrameCost{};
    });
    const FrameCost early = minutes[2], late = minutes[kMinutes];
    return Figures{{"millisecondsMinute2", early.wholeMilliseconds},
                   {"timesBareMinute2", early.wholeMilliseconds / early.bareMilliseconds},
                   {"timesBareMinute10", late.wholeMilliseconds / late.bareMilliseconds},
                   {"minute10To2", late.wholeMilliseconds / early.wholeMilliseconds}};
});

void busyRun(benchmark::State& state, const Trial& trial) {
    trial.report(state, int(state.range(0)));
}

BENCHMARK_CAPTURE(busyRun, counts, counts)->ArgName("map")->DenseRange(0, kMapCount - 1)->Apply(once);
BENCHMARK_CAPTURE(busyRun, simulation, simulation)->ArgName("map")->Arg(0)->Arg(kMapCount - 1)->Apply(once);
BENCHMARK_CAPTURE(busyRun, frames, frames)->ArgName("map")->Arg(0)->Arg(kMapCount - 1)->Apply(once);

} // namespace
