#include "engine/core/Random.h"

#include <random>

namespace engine::random {
namespace {

std::mt19937 g_decisions{std::random_device{}()};
std::mt19937 g_looks{std::random_device{}()};

} // namespace

std::uint32_t next() {
    return static_cast<std::uint32_t>(g_decisions());
}

float cosmetic() {
    // 24 bits are all that a float holds exactly.
    return static_cast<float>(g_looks() >> 8) * 0x1p-23f - 1;
}

void seed(std::uint32_t value) {
    g_decisions.seed(value);
    g_looks.seed(~value);
}

} // namespace engine::random
