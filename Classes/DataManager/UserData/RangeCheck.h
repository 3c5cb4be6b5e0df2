#pragma once

#include "engine/core/Log.h"

#include <fmt/format.h>

/// Fails an assertion when a value of the player's data is too low. The caller stores it all the same.
inline void verifyAtLeast(int lowest, int value, std::string_view what,
                          std::source_location where = std::source_location::current()) {
    constexpr std::string_view kLoggedSource = "jni/../../Classes/DataManager/UserData";
    if (value < lowest)
        engine::verify(false, fmt::format("{}: {} below {}", kLoggedSource, what, lowest), where);
}
