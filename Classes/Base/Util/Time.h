/*
 * Reads the clock in whole seconds; a `since` in the future gives a negative elapsed time.
 */
#pragma once

#include "engine/core/Clock.h"

#include <cstdint>

namespace ov {

/// Whole seconds since 1970.
inline std::int64_t getUtcSeconds() {
    return engine::clock::seconds();
}

inline std::int64_t getElapsedSeconds(std::int64_t since) {
    return getUtcSeconds() - since;
}

} // namespace ov
