#pragma once

#include "OVClasses/UnitTypes.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"

#include <iterator>

/// The measures that every system of a run shares. Lengths are design points, speeds points a second.
namespace run {

constexpr float kPointsPerMetre = 50;
/// The speed at which the speed scale is 1; jumps, gaps and throws are tuned for it.
constexpr float kReferenceSpeed = 380;
/// How far the camera ever zooms out.
constexpr float kWidestZoom = 0.85f;
/// A narrow screen's width: how far ahead of the player the things that she must see coming begin.
constexpr float kLookAhead = 480;

inline float screenWidth() {
    return engine::winSize().width;
}

inline float screenHeight() {
    return engine::winSize().height;
}

/// The width of the world that shows at the widest zoom.
inline float widestView() {
    return screenWidth() / kWidestZoom;
}

/// Where the player rests on the screen: every screen shows the same stretch of road ahead of her.
inline float anchorX() {
    return screenWidth() - 1.2f * screenHeight();
}

/// Whether the heroine of a team attacks from afar.
inline bool shoots(Team team) {
    return team == Team::Third || team == Team::Fourth;
}

inline float squared(float value) {
    return value * value;
}

struct Margins {
    float left = 0;
    float right = 0;
    float below = 0;
    float above = 0;
};

inline engine::Rect grown(const engine::Rect& box, Margins by) {
    return {box.minX() - by.left, box.minY() - by.below, box.size.width + by.left + by.right,
            box.size.height + by.below + by.above};
}

/// From 0 to `count` - 1; 0 when there is nothing to choose from.
inline int randomIndex(int count) {
    return count > 0 ? static_cast<int>(engine::random::next() % static_cast<unsigned>(count)) : 0;
}

/// The first row of a table whose `belowMetres` lies beyond the distance, or else the last.
template <class Table>
const auto& rowForDistance(const Table& table, float metres) {
    for (const auto& row : table)
        if (metres < row.belowMetres)
            return row;
    return *std::prev(std::end(table));
}

} // namespace run
