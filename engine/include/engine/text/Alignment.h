/*
 * Names the horizontal and vertical places that text can be given.
 */
#pragma once

namespace engine {

enum class HAlign { Left = 0, Center = 1, Right = 2 };
enum class VAlign { Top = 0, Center = 1, Bottom = 2 };

} // namespace engine
