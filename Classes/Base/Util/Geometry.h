#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <string_view>

namespace ov::nodeutil {

/// Cuts the first field off a comma-separated text and returns it.
std::string_view takeField(std::string_view& text);

/// "x,y" and "w,h"; (-1, -1) for a text without a comma.
engine::Point pointWithCString(std::string_view text);
engine::Size sizeWithCString(std::string_view text);
/// "x,y,w,h"; (-1, -1, 0, 0) for the empty text.
engine::Rect rectWithCString(std::string_view text);

/// The rectangle's bottom centre, as fractions of the size.
engine::Point calculateAnchorPoint(engine::Size size, const engine::Rect& rect);

/// The height of the segment at x: not-a-number beyond its ends, and the middle of an upright one.
float calculateYWithX(engine::Point a, engine::Point b, float x);

/// Where two segments cross; (0, 0) when they do not. Upright and parallel segments never cross.
engine::Point calculateCrossedPoint(engine::Point a1, engine::Point a2, engine::Point b1, engine::Point b2);
bool isCrossed(engine::Point a1, engine::Point a2, engine::Point b1, engine::Point b2);
/// Whether the segment ends inside the rectangle or passes through its left or right edge.
bool isCrossed(const engine::Rect& rect, engine::Point a, engine::Point b);

/// 1234567 gives "1,234,567".
std::string stringWithThousandSeparator(long long number);

} // namespace ov::nodeutil
