/*
 * Times key-path lookups, in trees built here and in the game's configuration, and the building of
 * a whole configuration. The lookup benchmarks pass a callable to measure, which takes a result
 * that converts to true as found. A key whose value is zero would therefore count as missing.
 */
#include "Base/Config/ConfigData.h"
#include "Base/Config/Dict.h"
#include "Base/Config/OVConfig.h"
#include "support/Allocations.h"

#include <benchmark/benchmark.h>

namespace {

namespace dict = ov::nodeutil::dict;

/// Times the lookup, and fails if it finds nothing or allocates.
void measure(benchmark::State& state, const auto& lookUp) {
    // This call lies outside the timed loop, so what a lookup sets up on first use is neither
    // timed nor counted as an allocation.
    if (!lookUp())
        return state.SkipWithError("the key was not found");
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = allocationCount();
        benchmark::DoNotOptimize(lookUp());
        allocations += allocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations > 0)
        state.SkipWithError("a lookup allocated");
}

/// The time must grow with the number of steps, and not with the width of the dictionaries.
void keyPathSteps(benchmark::State& state) {
    auto tree = engine::makeRef<engine::Dictionary>();
    std::string key;
    engine::Dictionary* level = tree;
    for (int step = 0; step < state.range(0); ++step) {
        for (int sibling = 0; sibling < state.range(1); ++sibling)
            level->set("name" + std::to_string(sibling), engine::makeRef<engine::Dictionary>());
        // Only name7 is built upon, so the width must be at least 8. Two steps give the key
        // "name7.name7", and 8 steps of 10,000 names make 80,000 entries, not a power of them.
        level = level->get<engine::Dictionary>("name7");
        key += step == 0 ? "name7" : ".name7";
    }
    measure(state, [&] { return dict::objectForKey(tree, key); });
}
BENCHMARK(keyPathSteps)->ArgNames({"steps", "width"})->ArgsProduct({{1, 2, 4, 8}, {32, 10'000}});

void keyPathNumber(benchmark::State& state) {
    measure(state, [] { return ov::config().floatForKey("character[%d].skin[%d].stat.power", 0, 5); });
}
BENCHMARK(keyPathNumber);

void keyPathPoint(benchmark::State& state) {
    measure(state, [] { return ov::config().pointForKey("layer.%s.ok.position", "alert").y > 0; });
}
BENCHMARK(keyPathPoint);

void keyPathText(benchmark::State& state) {
    measure(state, [] { return *ov::config().cstringForKey("message.disconnect"); });
}
BENCHMARK(keyPathText);

void configurationLoad(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ov::OVConfig(app::configData()).getDict());
    state.counters["bytes"] = static_cast<double>(app::configData().size());
}
BENCHMARK(configurationLoad)->Unit(benchmark::kMillisecond);

} // namespace
