#pragma once

/// Map N opens when the hero reaches N times this level. The run picks its map by it, and the shop announces it.
inline constexpr int kLevelsPerMap = 3;
