#pragma once

#include <cstdint>

// The ways of trying to break the game. Each prints its figures, and gives false when something broke.
namespace stress {

struct Trial {
    std::uint32_t seed = 1;
    /// In events, kills or runs.
    int size = 0;
    /// Prints each event.
    bool isTraced = false;
};

/// Random input, by one new player after another.
bool playAtRandom(const Trial& trial, bool onBadNetwork);
/// Random input by one player, whose game is killed again and again.
bool killAtRandom(const Trial& trial);
/// One run after another in one process, which must not grow.
bool repeatRuns(const Trial& trial);

} // namespace stress
