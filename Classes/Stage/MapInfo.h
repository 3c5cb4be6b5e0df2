#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <limits>
#include <string>
#include <vector>

using OVPoint = engine::Point;

/// One layer of a map's backdrop.
struct MapImageInfo {
    /// Its share of the world's speed.
    float speed = 0;
    int zOrder = -1;
    bool xRepeat = false;
    engine::Point position{-1, -1};
    std::string image;
    bool isTexture = false;
    int type = 0;
    /// The range of the step from one repeat to the next.
    float randomMin = 0;
    float randomMax = 0;
    /// The layers whose pictures take turns in this one's row.
    std::vector<int> next;
};

enum class MapTileType { LeftEnd = 0, Middle = 1, RightEnd = 2 };
inline constexpr int kMapTileTypeCount = 3;

/// A stretch of a tile's path, and what is special about it.
struct MapTileProperty {
    static constexpr int kFlagCount = 4;

    bool isWall() const { return flags[0]; }

    float rangeBegin = 0;
    float rangeEnd = 0;
    std::array<bool, kFlagCount> flags{};
};

/// One piece of ground.
struct MapTileInfo {
    std::string image;
    /// The walkable surface, from left to right, in the tile's own coordinates.
    std::vector<OVPoint> path;
    std::vector<MapTileProperty> properties;
    MapTileType type = MapTileType::LeftEnd;
    float lowestPathY = std::numeric_limits<float>::max();
};

enum class MapTileSetType { Plain = 0, Long = 1, JumpEasy = 2, JumpNormal = 3, JumpHard = 4 };
inline constexpr int kMapTileSetTypeCount = 5;

struct MapTileSetElemInfo {
    MapTileType type = MapTileType::LeftEnd;
    /// The codes of the gap and of the step before the tile.
    engine::Point distance;
    int repeat = 1;
};

/// A prepared stretch of ground.
struct MapTileSetInfo {
    /// The code of the gap before the set, and the height at which it starts.
    engine::Point pathStartPosition;
    std::vector<MapTileSetElemInfo> elements;
};

/// Everything that one entry of the configuration's "Map" says about a place.
struct MapInfo {
    static constexpr float kDefaultRandomTileRate = 0.2f;

    static MapInfo read(int mapIndex);

    std::string speedParticle;
    float randomTileRate = kDefaultRandomTileRate;
    std::vector<MapImageInfo> layers;
    std::vector<MapTileInfo> tiles;
    /// Indexes into `tiles`.
    std::array<std::vector<int>, kMapTileTypeCount> tilesByType;
    std::array<std::vector<MapTileSetInfo>, kMapTileSetTypeCount> tileSets;
};
