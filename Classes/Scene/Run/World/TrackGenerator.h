#pragma once

#include "Scene/Run/World/SpecialZones.h"
#include "Stage/MapInfo.h"

#include <optional>

/// Lays the endless track, one of the map's tile sets at a time. A set gives the shape; the generator fits it to the
/// moment: islands shorten as the run goes on, gaps widen with the speed, and a special zone is made as long as what
/// happens in it.
class TrackGenerator : public RunSystem {
public:
    using RunSystem::RunSystem;

    /// Appends one set. The `first` sets of a run are long and plain.
    void loadRandomMapTileSet(bool first);

    /// Drops the ground that is passed, and keeps two screens of it ahead.
    void updateMap();
    /// Appends sets until the ground reaches x.
    void extendTo(float x);

private:
    /// Has the scene append a set; false when the map gave nothing to append.
    bool appendSet();

    MapTileSetType drawSetType(SpecialZone kind) const;
    float gapBeforeSet(const MapTileSetInfo& set, SpecialZone kind) const;
    /// Gives the stretch that the tiles cover; nothing when none could be placed.
    std::optional<ZoneRange> placeSet(const MapTileSetInfo& set, SpecialZone kind, bool first);
    int repeatCount(int configured, SpecialZone kind, bool first, float setStartX) const;
    int plainRepeatCount(bool first, float metres) const;
    int randomAttackRepeatCount(float setStartX) const;
    void furnish(SpecialZone kind, ZoneRange range);
};
