#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Missing { Picture, Frame, Font, Glyph, Sound, File, Text };

/// What went wrong without stopping the game: resources that were missing or damaged, and failed assertions. A player
/// only loses a picture or a sound; a test reads these lists and fails.
namespace diagnostics {

/// Logs and records the name, the first time only.
void reportMissing(Missing kind, std::string_view name);

/// Lines such as "picture hero.png", in order of discovery.
const std::vector<std::string>& misses();
const std::vector<std::string>& failedAssertions();

void clear();

} // namespace diagnostics
} // namespace engine
