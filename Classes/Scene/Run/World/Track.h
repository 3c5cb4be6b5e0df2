#pragma once

#include "Scene/Run/RunSystem.h"
#include "Scene/Run/World/MapTileLoadingInfo.h"
#include "engine/render/SpriteBatch.h"

#include <deque>
#include <optional>

/// The ground: the tiles that stand in the world, from left to right, and every question about where one can stand.
/// TrackGenerator decides what is appended. Questions are about the whole part of an x, and the tiles of one island
/// leave no hole between them wherever they stand.
class Track : public RunSystem {
public:
    /// Missing over a gap.
    using Height = std::optional<float>;

    /// A tile that continues the ground starts this far after the last path point of the one before.
    static constexpr float kSeam = 1;
    /// Where the ground of a run begins.
    static constexpr float kStartX = -60;

    using RunSystem::RunSystem;

    void loadMapTile();
    void clearTileMap();

    /// Appends a tile of the type, its path starting at the point: the map's first of that type or, at the given
    /// rate, one of the others. Gives where the next would start; nothing when the map has no such tile.
    std::optional<engine::Point> appendTile(MapTileType type, engine::Point start, float variantRate);

    /// Keeps the ground up to the end of the island at x, or of the first beyond it.
    void removeMapTileAfterX(float x);
    void removeTilesBefore(float x);

    const std::deque<MapTileLoadingInfo>& getTiles() const { return m_tiles; }
    /// The last path point's x; `kStartX` without tiles.
    float getEndX() const { return m_tiles.empty() ? kStartX : m_tiles.back().getPathRightX(); }

    const MapTileLoadingInfo* getMapTileLoadingInfo(float x) const;
    const MapTileLoadingInfo* getPrevMapTileLoadingInfo(float x) const;
    const MapTileLoadingInfo* getNextMapTileLoadingInfo(float x) const;

    /// For the player a ledge just ahead of her counts too.
    Height getMapYWithX(float x, bool forPlayer = false) const;
    bool hasGroundAt(float x) const { return getMapTileLoadingInfo(x) != nullptr; }
    /// The ground at x or, over a gap, the height of the ledge beyond it; 0 when there is neither.
    float getGroundOrNextLedge(float x) const;
    /// The first point on the ground from x on in steps of `step`, which may be negative; x itself, at height 0, when
    /// there is none.
    engine::Point findGround(float x, float step) const;

    /// As though every gap were bridged by a straight line; -1 beyond the ends of the track.
    float getConnectedMapYWithX(float x) const;
    /// The lowest path point between two places.
    Height getConnectedMapMinY(float from, float to) const;

    /// x itself when there is room to run there, else the start of the next island.
    float getHyperFlightLandingWithX(float x) const;

private:
    using Iterator = std::deque<MapTileLoadingInfo>::const_iterator;

    Iterator firstTileBeyond(float x) const;

    engine::Ref<engine::SpriteBatch> m_batch;
    std::vector<engine::Ref<engine::SpriteFrame>> m_frames; ///< Held, so that they outlast a purge of the cache.
    std::deque<MapTileLoadingInfo> m_tiles;
};
