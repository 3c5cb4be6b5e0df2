/*
 * Parses comma-separated numbers, does plane geometry on segments and rectangles, and groups
 * digits. The parsers eat their text field by field through takeField. Both the crossing point and
 * the crossing test for two segments rest on crossing(), so they agree.
 */
#include "Base/Util/Geometry.h"

#include "engine/core/Text.h"

#include <fmt/format.h>

#include <limits>
#include <optional>

namespace ov::nodeutil {

using engine::Point;

namespace {

float takeNumber(std::string_view& text) {
    return engine::parseFloat(takeField(text));
}

bool spans(Point a, Point b, float x) {
    return x >= std::min(a.x, b.x) && x <= std::max(a.x, b.x);
}

std::optional<Point> crossing(Point a1, Point a2, Point b1, Point b2) {
    if (a1.x == a2.x || b1.x == b2.x)
        return std::nullopt;
    const float slopeA = (a2.y - a1.y) / (a2.x - a1.x);
    const float slopeB = (b2.y - b1.y) / (b2.x - b1.x);
    // Equal slopes include two segments on the same line, which count as not crossing even where
    // they overlap. Going on would divide by zero.
    if (slopeA == slopeB)
        return std::nullopt;
    const float interceptA = a1.y - slopeA * a1.x;
    const float interceptB = b1.y - slopeB * b1.x;
    // Solves slopeA * x + interceptA = slopeB * x + interceptB. For (0,0)-(4,4) and (0,4)-(4,0)
    // that is (4 - 0) / (1 + 1) = 2, and y is 2 as well.
    const float x = (interceptB - interceptA) / (slopeA - slopeB);
    if (!spans(a1, a2, x) || !spans(b1, b2, x))
        return std::nullopt;
    return Point(x, slopeA * x + interceptA);
}

} // namespace

std::string_view takeField(std::string_view& text) {
    const std::string_view field = text.substr(0, text.find(','));
    // Drops the field and its comma. The last field has no comma, so the count is capped: "7,9"
    // leaves "9", then the empty text.
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

Point pointWithCString(std::string_view text) {
    if (text.find(',') == std::string_view::npos)
        return {-1, -1};
    // Braces evaluate from left to right, so x is taken off the text before y. A function call in
    // parentheses would not promise that order.
    return {takeNumber(text), takeNumber(text)};
}

engine::Size sizeWithCString(std::string_view text) {
    const Point pair = pointWithCString(text);
    return {pair.x, pair.y};
}

engine::Rect rectWithCString(std::string_view text) {
    if (text.empty())
        return {-1, -1, 0, 0};
    return {takeNumber(text), takeNumber(text), takeNumber(text), takeNumber(text)};
}

Point calculateAnchorPoint(engine::Size size, const engine::Rect& rect) {
    return {rect.midX() / size.width, rect.minY() / size.height};
}

float calculateYWithX(Point a, Point b, float x) {
    if (!spans(a, b, x))
        return std::numeric_limits<float>::quiet_NaN();
    // An upright segment would divide by zero below.
    if (a.x == b.x)
        return (a.y + b.y) / 2;
    if (a.x > b.x)
        std::swap(a, b);
    return a.y + (b.y - a.y) / (b.x - a.x) * (x - a.x);
}

Point calculateCrossedPoint(Point a1, Point a2, Point b1, Point b2) {
    return crossing(a1, a2, b1, b2).value_or(Point());
}

bool isCrossed(Point a1, Point a2, Point b1, Point b2) {
    return crossing(a1, a2, b1, b2).has_value();
}

bool isCrossed(const engine::Rect& rect, Point a, Point b) {
    const auto passesAt = [&](float x) { return rect.contains({x, calculateYWithX(a, b, x)}); };
    return rect.contains(a) || rect.contains(b) || passesAt(rect.minX()) || passesAt(rect.maxX());
}

std::string stringWithThousandSeparator(long long number) {
    if (std::abs(number / 1000) == 0)
        return std::to_string(number);
    // The sign stays with the leading group and the others are padded to three digits: -1005 gives
    // "-1,005".
    return fmt::format("{},{:03}", stringWithThousandSeparator(number / 1000), std::abs(number % 1000));
}

} // namespace ov::nodeutil
