/*
 * Turns one "Map" entry of the configuration into a MapInfo that holds plain values and keeps no
 * pointer into the dictionary. MapInfo::read walks the entry's lists through sectionsOf and hands
 * each section to the helper for a layer, a tile or a tile set; readTile passes the stretches of
 * its path on to readProperty. Tiles are also indexed by type as they arrive, and tile sets are
 * grouped by the key they stand under.
 */
#include "Stage/MapInfo.h"

#include "Base/Config/Dict.h"
#include "Base/Config/OVConfig.h"
#include "Stage/ConfigList.h"
#include "engine/core/Log.h"

namespace {

namespace dict = ov::nodeutil::dict;
using Section = const engine::Dictionary*;

// In the order of MapTileSetType, because MapInfo::read uses the position here as the index into
// tileSets: "tileSetJumpEasy", at 2, fills the JumpEasy list.
constexpr std::array<const char*, kMapTileSetTypeCount> kTileSetKeys{"tileSet", "tileSetLong", "tileSetJumpEasy",
                                                                     "tileSetJumpNormal", "tileSetJumpHard"};

MapImageInfo readLayer(Section layer) {
    MapImageInfo info{.speed = dict::floatForKey(layer, "speed"),
                      .zOrder = dict::intForKey(layer, "zOrder"),
                      .xRepeat = dict::boolForKey(layer, "xRepeat"),
                      .position = dict::pointForKey(layer, "position"),
                      .image = dict::stdStringForKey(layer, "image"),
                      .isTexture = dict::boolForKey(layer, "isTexture"),
                      .type = dict::int0ForKey(layer, "type"),
                      .randomMin = dict::floatForKey(layer, "randomMin"),
                      .randomMax = dict::floatForKey(layer, "randomMax")};
    for (int i = 0; i < dict::countForKey(layer, "next"); ++i)
        info.next.push_back(dict::int0ForKey(layer, "next[%d]", i));
    return info;
}

MapTileProperty readProperty(Section property) {
    MapTileProperty info{dict::floatForKey(property, "range.begin"), dict::floatForKey(property, "range.end")};
    // Each number in "types" switches on the flag of that index, so 0 and 2 set flags[0], which
    // isWall reads, and flags[2]. Numbers outside 0 to 3 are dropped, as the array has no place
    // for them.
    for (int i = 0; i < dict::countForKey(property, "types"); ++i)
        if (const int flag = dict::int0ForKey(property, "types[%d]", i);
            flag >= 0 && flag < MapTileProperty::kFlagCount)
            info.flags[flag] = true;
    return info;
}

MapTileInfo readTile(Section tile) {
    MapTileInfo info{.image = dict::stdStringForKey(tile, "image"),
                     .type = MapTileType(dict::int0ForKey(tile, "type"))};
    for (int i = 0; i < dict::countForKey(tile, "path"); ++i) {
        info.path.push_back(dict::pointForKey(tile, "path[%d]", i));
        // The minimum starts at the largest float, so a tile without a path keeps that value.
        info.lowestPathY = std::min(info.lowestPathY, info.path.back().y);
    }
    for (Section property : sectionsOf(dict::arrayForKey(tile, "property")))
        info.properties.push_back(readProperty(property));
    return info;
}

MapTileSetInfo readTileSet(Section set) {
    MapTileSetInfo info{dict::pointForKey(set, "pathStartPosition")};
    // A repeat below 1 is raised to 1, so an element never stands for no tile at all.
    for (Section element : sectionsOf(dict::arrayForKey(set, "tiles")))
        info.elements.push_back({MapTileType(dict::int0ForKey(element, "type")),
                                 {dict::floatForKey(element, "distance.x"), dict::floatForKey(element, "distance.y")},
                                 std::max(1, dict::int0ForKey(element, "repeat"))});
    return info;
}

} // namespace

MapInfo MapInfo::read(int mapIndex) {
    Section map = ov::config().dictionaryForKey("Map[%d]", mapIndex);
    MapInfo info{dict::stdStringForKey(map, "speedParticle")};
    // A rate of 0 counts as not given and leaves the default of 0.2.
    if (const float rate = dict::floatForKey(map, "randomTileRate"); rate != 0)
        info.randomTileRate = rate;
    for (Section layer : sectionsOf(dict::arrayForKey(map, "layer")))
        info.layers.push_back(readLayer(layer));
    for (Section tile : sectionsOf(dict::arrayForKey(map, "tile"))) {
        info.tiles.push_back(readTile(tile));
        // The type comes from an unchecked cast, so it is tested before it indexes tilesByType. A
        // tile of unknown type still stays in `tiles`, which keeps the indexes equal to the places
        // in the configuration's list.
        const int type = static_cast<int>(info.tiles.back().type);
        if (engine::verify(type >= 0 && type < kMapTileTypeCount, "A map tile has an unknown type"))
            info.tilesByType[type].push_back(static_cast<int>(info.tiles.size()) - 1);
    }
    for (int type = 0; type < kMapTileSetTypeCount; ++type)
        for (Section set : sectionsOf(dict::arrayForKey(map, "%s", kTileSetKeys[type])))
            info.tileSets[type].push_back(readTileSet(set));
    return info;
}
