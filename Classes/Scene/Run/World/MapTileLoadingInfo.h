#pragma once

#include "Stage/MapInfo.h"
#include "engine/render/Sprite.h"

/// One tile as it stands in the world. All positions are world positions; the tile has at least one path point.
class MapTileLoadingInfo {
public:
    MapTileLoadingInfo(const MapTileInfo& info, engine::Sprite* sprite) : m_info(&info), m_sprite(sprite) {}

    const MapTileInfo& getInfo() const { return *m_info; }
    engine::Sprite* getSprite() const { return m_sprite; }

    engine::Point getPathPointPosition(std::size_t index) const {
        return m_sprite->getPosition() + m_info->path[index];
    }
    engine::Point getLastPathPointPosition() const { return getPathPointPosition(m_info->path.size() - 1); }
    float getPathLeftX() const { return getPathPointPosition(0).x; }
    float getPathRightX() const { return getLastPathPointPosition().x; }

    float getSpriteLeftX() const { return m_sprite->getPositionX(); }
    float getSpriteRightX() const;

    float getPropertyRangeStartX(std::size_t index) const;
    float getPropertyRangeEndX(std::size_t index) const;

    /// The nearest wall, or else the end of the path, on either side of x.
    float getPrevWallX(float x) const;
    float getNextWallX(float x) const;

    /// The height of the path; beyond its ends, that of the nearer one.
    float getHeightAt(float x) const;

private:
    const MapTileInfo* m_info;
    engine::Ref<engine::Sprite> m_sprite;
};

/// The height at x of the straight line through two points.
inline float heightBetween(engine::Point left, engine::Point right, float x) {
    return right.x > left.x ? left.y + (right.y - left.y) * (x - left.x) / (right.x - left.x) : left.y;
}
