/*
 * Keeps the ground as a queue of tiles ordered by x, each paired with a sprite in one batch.
 * Loading a map must come before appending, because it creates that batch. Tiles are added at the
 * right and removed at either end, and a sprite is detached before its entry is dropped. The
 * lookups search the queue by halving, so they rely on the left-to-right order, and the height,
 * gap and landing questions are built on them.
 */
#include "Scene/Run/World/Track.h"

#include "Base/Sprite/ResourceManager.h"
#include "Scene/Run/RunSystems.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

/// Tiles are described at half of the size at which they stand.
constexpr float kTileScale = 2;
/// Far into a run, positions are rounded by a good part of a point.
constexpr float kWidestSeam = Track::kSeam + 0.5f;
constexpr float kLandingRoom = 300;

// With a seam of 1 the limit is 1.5: path ends at 100.9 and 102.3 are joined, while a gap of 136
// is not.
bool areJoined(const MapTileLoadingInfo& left, const MapTileLoadingInfo& right) {
    return right.getPathLeftX() - left.getPathRightX() <= kWidestSeam;
}

} // namespace

void Track::loadMapTile() {
    clearTileMap();
    const std::string sheet = fmt::format("map-{}-tile", stage().getMapIndex());
    ResourceManager::sharedResourceManager()->preloadSpriteSheetToCache(sheet);
    m_batch = engine::SpriteBatch::create(sheet + ".png");
    m_run.world.getBackgroundNode()->addChild(m_batch);
    for (int i = 0; i < stage().getNMapTileInfo(); ++i) {
        const std::string& image = stage().getMapTileInfo(i)->image;
        engine::log("%s", image.c_str());
        m_frames.emplace_back(engine::SpriteFrameCache::instance().getFrame(image));
    }
}

void Track::clearTileMap() {
    if (m_batch)
        m_batch->removeFromParent();
    m_batch.reset();
    m_frames.clear();
    m_tiles.clear();
}

std::optional<engine::Point> Track::appendTile(MapTileType type, engine::Point start, float variantRate) {
    const int variants = stage().getNMapTileInfoWithType(type) - 1;
    // Index 0 is the standard tile and the rest are variants. With four tiles of a type, a
    // successful draw picks from 1 to 3; with one tile no draw is made.
    const int index = variants > 0 && ov::rnd::boolWithProbability(variantRate) ? 1 + run::randomIndex(variants) : 0;
    const MapTileInfo* info = stage().getMapTileInfoWithType(type, index);
    // The path must have a point, since both the sprite's place and the returned start are taken
    // from its ends.
    if (!info || info->path.empty())
        return std::nullopt;

    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(info->image);
    sprite->setAnchorPoint({});
    sprite->setScale(kTileScale);
    sprite->setPosition(start - info->path.front());
    m_batch->addChild(sprite);
    return m_tiles.emplace_back(*info, sprite).getLastPathPointPosition() + engine::Point(kSeam, 0);
}

void Track::removeMapTileAfterX(float x) {
    auto kept = m_tiles.size();
    // Walks back from the end and remembers the leftmost right end that starts beyond x. With
    // tiles starting at 0, 57, 114 (a right end), 300 and 357 (a right end), x = 60 keeps the
    // first three. Without a right end beyond x nothing is removed.
    for (auto i = m_tiles.size(); i > 0 && m_tiles[i - 1].getPathLeftX() > x; --i)
        if (m_tiles[i - 1].getInfo().type == MapTileType::RightEnd)
            kept = i;
    for (; m_tiles.size() > kept; m_tiles.pop_back())
        m_tiles.back().getSprite()->removeFromParent();
    m_run.zones.resetSpecialPhaseAfterX(x);
}

void Track::removeTilesBefore(float x) {
    // The last tile stays whatever happens: it says where the next set goes.
    for (; m_tiles.size() > 1 && m_tiles.front().getSpriteRightX() < x; m_tiles.pop_front())
        m_tiles.front().getSprite()->removeFromParent();
}

// Both sides lose their fraction, so a tile starting at 100.7 is not beyond x = 100.2 but already
// holds it.
Track::Iterator Track::firstTileBeyond(float x) const {
    return std::ranges::partition_point(
        m_tiles, [x](const MapTileLoadingInfo& tile) { return std::trunc(tile.getPathLeftX()) <= std::trunc(x); });
}

const MapTileLoadingInfo* Track::getMapTileLoadingInfo(float x) const {
    const Iterator next = firstTileBeyond(x);
    if (next == m_tiles.begin())
        return nullptr;
    const MapTileLoadingInfo& tile = *std::prev(next);
    const bool isInside = std::trunc(x) <= std::trunc(tile.getPathRightX());
    // Between ends at 100.9 and 102.3, x = 101.5 truncates to 101 and lies in neither tile. The
    // left one answers for it, because the two are joined.
    return isInside || (next != m_tiles.end() && areJoined(tile, *next)) ? &tile : nullptr;
}

const MapTileLoadingInfo* Track::getPrevMapTileLoadingInfo(float x) const {
    // Finds the first tile that reaches x and steps back one. Past the end of the track no tile
    // reaches x, so the result is null there too.
    const Iterator reaching = std::ranges::partition_point(
        m_tiles, [x](const MapTileLoadingInfo& tile) { return std::trunc(tile.getPathRightX()) < std::trunc(x); });
    return reaching == m_tiles.begin() || reaching == m_tiles.end() ? nullptr : &*std::prev(reaching);
}

const MapTileLoadingInfo* Track::getNextMapTileLoadingInfo(float x) const {
    const Iterator next = firstTileBeyond(x);
    return next == m_tiles.end() ? nullptr : &*next;
}

Track::Height Track::getMapYWithX(float x, bool forPlayer) const {
    if (const MapTileLoadingInfo* tile = getMapTileLoadingInfo(x))
        return tile->getHeightAt(std::trunc(x));
    if (forPlayer && !player().isDead())
        if (const MapTileLoadingInfo* ledge = getMapTileLoadingInfo(x + player().getAttackableRect().size.width / 2))
            return ledge->getPathPointPosition(0).y;
    return std::nullopt;
}

float Track::getGroundOrNextLedge(float x) const {
    const MapTileLoadingInfo* next = getNextMapTileLoadingInfo(x);
    return getMapYWithX(x).value_or(next ? next->getPathPointPosition(0).y : 0);
}

engine::Point Track::findGround(float x, float step) const {
    // A zero step would never leave the loop, and an empty queue has no front to compare with.
    if (!m_tiles.empty() && step != 0)
        // NOLINTNEXTLINE(bugprone-float-loop-counter): any point of the ground will do.
        for (float at = x; step > 0 ? at <= getEndX() : at >= m_tiles.front().getPathLeftX(); at += step)
            if (const Height ground = getMapYWithX(at))
                return {at, *ground};
    return {x, 0};
}

float Track::getConnectedMapYWithX(float x) const {
    if (const Height ground = getMapYWithX(x))
        return *ground;
    const MapTileLoadingInfo* before = getPrevMapTileLoadingInfo(x);
    const MapTileLoadingInfo* beyond = getNextMapTileLoadingInfo(x);
    return before && beyond ? heightBetween(before->getLastPathPointPosition(), beyond->getPathPointPosition(0), x)
                            : -1;
}

Track::Height Track::getConnectedMapMinY(float from, float to) const {
    Height lowest;
    for (const MapTileLoadingInfo& tile : m_tiles)
        for (std::size_t i = 0; i < tile.getInfo().path.size(); ++i)
            if (const engine::Point point = tile.getPathPointPosition(i); point.x >= from && point.x <= to)
                lowest = std::min(point.y, lowest.value_or(point.y));
    return lowest;
}

float Track::getHyperFlightLandingWithX(float x) const {
    // The search, and the place returned when there is room, lie one seam beyond the x that was
    // asked for.
    x += kSeam;
    const MapTileLoadingInfo* const tileAtX = getMapTileLoadingInfo(x);
    Iterator next = firstTileBeyond(x);
    // Steps through the joined tiles until one ends more than 300 beyond x. If the island ends
    // sooner, `next` is left at the first tile after it, which becomes the landing; with no such
    // tile, the start of the tile at x is used.
    for (const MapTileLoadingInfo* tile = tileAtX; tile && next != m_tiles.end() && areJoined(*tile, *next);
         tile = &*next++)
        if (next->getPathRightX() > x + kLandingRoom)
            return x;

    if (const MapTileLoadingInfo* landing = next != m_tiles.end() ? &*next : tileAtX)
        return landing->getPathLeftX();
    engine::log("shouldn't be here. map tiles are not loaded enough.");
    return x;
}
