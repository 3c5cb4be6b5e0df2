#pragma once

namespace app {

/// The version that the game shows, reports to the server and prepares its pictures for.
inline constexpr const char* binaryVersion = "1.7.1";

} // namespace app
