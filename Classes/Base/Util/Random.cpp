/*
 * Turns the engine's raw random numbers into chances, ranges and a skewed spread.
 */
#include "Base/Util/Random.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ov::rnd {

namespace {

/// In [0, 1).
double unit() {
    return engine::random::next() / 0x1p32;
}

} // namespace

bool boolWithProbability(float probability) {
    return unit() <= std::clamp(probability, 0.f, 1.f);
}

float randBetween(float a, float b) {
    const auto [low, high] = std::minmax(a, b);
    return static_cast<float>(low + unit() * (high - low));
}

int randBetween(int a, int b) {
    const std::int64_t low = std::min(a, b);
    const std::int64_t high = std::max(a, b);
    // In 64 bits the count of values fits even for the whole int range, where it is 2^32.
    return static_cast<int>(low + engine::random::next() % (high - low + 1));
}

float randBetweenWithAvg(float min, float max, float average) {
    if (average <= min || average >= max)
        return average;
    // A uniform number raised to the power k has the mean 1 / (k + 1). For 0 to 10 with average 2,
    // k is 4 and the mean 10 / 5 = 2.
    const float exponent = (max - min) / (average - min) - 1;
    return static_cast<float>(min + (max - min) * std::pow(unit(), exponent));
}

} // namespace ov::rnd
