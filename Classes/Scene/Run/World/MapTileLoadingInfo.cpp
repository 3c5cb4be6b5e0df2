/*
 * Every position is the sprite's place plus an offset from the map info, worked out afresh on each
 * call, so the answers follow the sprite when it moves.
 */
#include "Scene/Run/World/MapTileLoadingInfo.h"

float MapTileLoadingInfo::getSpriteRightX() const {
    return getSpriteLeftX() + m_sprite->getContentSize().width * m_sprite->getScaleX();
}

float MapTileLoadingInfo::getPropertyRangeStartX(std::size_t index) const {
    return getSpriteLeftX() + m_info->properties[index].rangeBegin;
}

float MapTileLoadingInfo::getPropertyRangeEndX(std::size_t index) const {
    return getSpriteLeftX() + m_info->properties[index].rangeEnd;
}

// Only walls ending strictly before x count. With a path from 0 to 500 and walls ending at 100 and
// 300, x = 350 gives 300, x = 300 gives 100 and x = 600 gives 500.
float MapTileLoadingInfo::getPrevWallX(float x) const {
    if (x > getPathRightX())
        return getPathRightX();
    float wall = getPathLeftX();
    for (std::size_t i = 0; i < m_info->properties.size(); ++i)
        if (m_info->properties[i].isWall() && getPropertyRangeEndX(i) < x)
            wall = std::max(wall, getPropertyRangeEndX(i));
    return wall;
}

float MapTileLoadingInfo::getNextWallX(float x) const {
    if (x < getPathLeftX())
        return getPathLeftX();
    float wall = getPathRightX();
    for (std::size_t i = 0; i < m_info->properties.size(); ++i)
        if (m_info->properties[i].isWall() && getPropertyRangeStartX(i) > x)
            wall = std::min(wall, getPropertyRangeStartX(i));
    return wall;
}

float MapTileLoadingInfo::getHeightAt(float x) const {
    engine::Point left = getPathPointPosition(0);
    if (x <= left.x)
        return left.y;
    // Path points must ascend in x. Where two share an x, the later one's height holds from there
    // on.
    for (std::size_t i = 1; i < m_info->path.size(); ++i) {
        const engine::Point right = getPathPointPosition(i);
        if (x < right.x)
            return heightBetween(left, right, x);
        left = right;
    }
    return left.y;
}
