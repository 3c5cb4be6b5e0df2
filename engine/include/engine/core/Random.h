#pragma once

#include <cstdint>

/// The random source: self-seeded unless a test seeds it.
namespace engine::random {

/// 32 random bits for the game's decisions.
std::uint32_t next();

/// A number in [-1, 1) for looks alone. It has its own stream, so that adding a sparkle never changes a seeded game.
float cosmetic();

/// Makes both streams repeatable.
void seed(std::uint32_t value);

} // namespace engine::random
