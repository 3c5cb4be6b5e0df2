/*
 * Maps rectangles to the upright box around their four moved corners, and inverts transforms.
 */
#include "engine/core/Geometry.h"

#include <limits>

namespace engine {

Rect Transform::apply(const Rect& rect) const {
    Rect bounds(apply(rect.origin), {});
    for (const Point corner :
         {Point(rect.maxX(), rect.minY()), Point(rect.minX(), rect.maxY()), Point(rect.maxX(), rect.maxY())})
        bounds = bounds.united({apply(corner), {}});
    return bounds;
}

Transform Transform::inverted() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        constexpr float kFarAway = std::numeric_limits<float>::infinity();
        return {0, 0, 0, 0, kFarAway, kFarAway};
    }
    // With a = d = 2, b = c = 0 and tx = 10, k is 0.25, the new scale 0.5 and the new tx -5.
    const float k = 1 / determinant;
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

} // namespace engine
