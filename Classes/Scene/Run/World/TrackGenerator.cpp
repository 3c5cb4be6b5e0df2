/*
 * Extends the track one set at a time, whenever the ground ahead is shorter than needed. For each
 * set the zones draw a kind, the kind decides the family of sets, and one set of it is placed tile
 * by tile after a gap. The stretch that results is furnished with coins or a box, marked as a
 * zone, and for some kinds handed to the story or the hazard. The loops that ask for more ground
 * go by whether the track's end moved, so a map that yields no tiles cannot hold them.
 */
#include "Scene/Run/World/TrackGenerator.h"

#include "Scene/Run/RunSystems.h"

using ov::rnd::boolWithProbability;

namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();
/// The length of a tile with its seam, by which a zone's length becomes a number of tiles.
constexpr float kTileLength = 57;

// Gaps and steps are configured as codes.
constexpr float kGapByCode[] = {0, 160, 240, 320};
// Lies just past the table, so it is not a table code and has to be tested separately.
constexpr int kGrowingGapCode = 4;
constexpr float kStepPerCode = 30;

struct GrowingGap {
    float belowMetres;
    float width;
};
// The infinite last row gives a match for any distance, here and in the tables below.
constexpr GrowingGap kGrowingGaps[] = {{500, 136},  {750, 170},  {1000, 204.00002f}, {1250, 238},
                                       {1500, 272}, {2000, 306}, {kFar, 340}};

/// A long jump is of the easier family with this chance (less on later maps), else of the next harder one.
struct JumpFamily {
    float belowMetres;
    MapTileSetType easier;
    float chance;
};
constexpr JumpFamily kNormalModeJumps[] = {{500, MapTileSetType::JumpEasy, 0.9f},
                                           {1000, MapTileSetType::JumpEasy, 0.7f},
                                           {1500, MapTileSetType::JumpNormal, 0.7f},
                                           {2000, MapTileSetType::JumpNormal, 0.3f},
                                           {kFar, MapTileSetType::JumpNormal, 0}};
constexpr JumpFamily kHardModeJumps[] = {{500, MapTileSetType::JumpNormal, 0.7f},
                                         {1000, MapTileSetType::JumpNormal, 0.3f},
                                         {kFar, MapTileSetType::JumpNormal, 0}};
// Each map takes a twelfth off the chance: on map 3, 0.9 becomes 0.65.
constexpr float kMapsPerCertainty = 12;

/// In tiles. Under a flight an island has the whole part of the average.
struct IslandLength {
    float belowMetres;
    float average;
    float shortest;
};
constexpr IslandLength kIslandLengths[] = {{500, 17, 12},   {750, 15, 10}, {1000, 13, 8}, {1500, 11, 6},
                                           {2000, 9, 4},    {2500, 7, 3},  {3000, 5, 2},  {3500, 3.5f, 1},
                                           {4000, 2.5f, 1}, {kFar, 2, 1}};
constexpr int kLongestIsland = 20;

// Beginners get narrow gaps at first.
constexpr int kLastBeginnerMap = 1;
constexpr float kShortGapsSeconds = 30;
constexpr float kNarrowedGapsSeconds = 25;

constexpr float kCoinStretch = 500;
constexpr float kCoinMargin = 100;
constexpr engine::Point kBoxOffset{-50, 120};

bool isGapCode(int code) {
    return code >= 0 && code < std::ssize(kGapByCode);
}

bool isOrdeal(SpecialZone kind) {
    return kind == SpecialZone::RandomAttack || kind == SpecialZone::LongJump;
}

} // namespace

void TrackGenerator::updateMap() {
    Track& track = m_run.track;
    const float scrolled = m_run.world.getScrolled();
    track.removeTilesBefore(scrolled - 50 - run::screenWidth());
    if (m_run.zones.isStoryDue()) {
        // Ground already laid past the look-ahead is cut at an island's end, so the new set does
        // not have to wait behind two screens of track.
        track.removeMapTileAfterX(playerX() + run::kLookAhead);
        appendSet();
    }
    const float horizon = scrolled + 2 * run::screenWidth();
    // The queue is tested before its last tile is read, and a set that adds nothing ends the loop.
    while (!track.getTiles().empty() && track.getTiles().back().getSpriteLeftX() < horizon && appendSet()) {
    }
}

void TrackGenerator::extendTo(float x) {
    while (m_run.track.getEndX() < x && appendSet()) {
    }
}

// Goes through the scene's loader and judges success by the track's end, as the loader reports
// nothing.
bool TrackGenerator::appendSet() {
    const float end = m_run.track.getEndX();
    m_run.scene.loadRandomMapTileSet(false);
    return m_run.track.getEndX() > end;
}

void TrackGenerator::loadRandomMapTileSet(bool first) {
    const bool isVeryFirst = m_run.track.getTiles().empty();
    const SpecialZone kind = m_run.zones.drawKind(first);
    MapTileSetType type = drawSetType(kind);
    // A map that lacks a family can still be run on its plain sets.
    if (!engine::verify(stage().getNMapTileSetInfo(type) > 0, "No tile set"))
        type = MapTileSetType::Plain;
    // The track's very first set is the family's first, not a random one.
    const MapTileSetInfo* set =
        stage().getMapTileSetInfo(type, isVeryFirst ? 0 : run::randomIndex(stage().getNMapTileSetInfo(type)));

    const float previousEnd = m_run.track.getEndX();
    const std::optional<ZoneRange> range = set ? placeSet(*set, kind, first) : std::nullopt;
    if (!range)
        return;
    // Furnishing comes before marking because it still asks for the kind that preceded this set.
    furnish(kind, *range);
    // A long jump's zone begins where the old ground ended and so takes in the gap, while the
    // length passed along covers the tiles alone.
    m_run.zones.mark(kind, {kind == SpecialZone::LongJump ? previousEnd : range->start, range->end},
                     range->end - range->start);
    if (kind == SpecialZone::Story)
        m_run.story.beginZone();
    else if (kind == SpecialZone::RandomAttack)
        m_run.hazard.arm();
}

MapTileSetType TrackGenerator::drawSetType(SpecialZone kind) const {
    if (kind != SpecialZone::LongJump)
        return kind == SpecialZone::Plain ? MapTileSetType::Plain : MapTileSetType::Long;
    const float metres = m_run.score.getMetres();
    const JumpFamily& family = difficulty() == DifficultyMode::Normal ? run::rowForDistance(kNormalModeJumps, metres)
                                                                      : run::rowForDistance(kHardModeJumps, metres);
    const bool isEasier =
        boolWithProbability(family.chance - static_cast<float>(stage().getMapIndex()) / kMapsPerCertainty);
    // Relies on the enum listing each jump family directly before its harder neighbour.
    return isEasier ? family.easier : static_cast<MapTileSetType>(static_cast<int>(family.easier) + 1);
}

float TrackGenerator::gapBeforeSet(const MapTileSetInfo& set, SpecialZone kind) const {
    const float seconds = stage().getStageTime();
    const bool isBeginner = difficulty() == DifficultyMode::Normal && stage().getMapIndex() <= kLastBeginnerMap;

    // The set's x is either a code or, outside the table, the gap itself in points.
    int code = static_cast<int>(set.pathStartPosition.x);
    if (isBeginner && seconds < kShortGapsSeconds && code >= 2 && code <= kGrowingGapCode)
        code = 1;
    // Comes after the beginner's shortening and overrules it: an attack zone after plain ground is
    // preceded by at least code 2, which is 240 points before scaling.
    if (kind == SpecialZone::RandomAttack && m_run.zones.getPreviousKind() == SpecialZone::Plain)
        code = std::max(code, 2);

    // The square root softens the effect of speed: at a scale of 1.44 a gap of 160 becomes 192,
    // not 230.
    float gap = (isGapCode(code) ? kGapByCode[code] : set.pathStartPosition.x) * std::sqrt(m_run.speed.getScale());
    // Grows from half the gap at 0 seconds through 0.75 at 12.5 seconds to the full gap at 25, so
    // there is no jump when the rule ends.
    if (isBeginner && kind == SpecialZone::Plain && seconds < kNarrowedGapsSeconds)
        gap *= seconds / (2 * kNarrowedGapsSeconds) + 0.5f;
    return std::max(gap, 0.f);
}

std::optional<ZoneRange> TrackGenerator::placeSet(const MapTileSetInfo& set, SpecialZone kind, bool first) {
    Track& track = m_run.track;
    const float setStartX = track.getEndX() + (track.getTiles().empty() ? 0 : gapBeforeSet(set, kind));
    // Depends on where the player is now, not on where the set will stand.
    const float growingGap = run::rowForDistance(kGrowingGaps, playerX() / run::kPointsPerMetre).width;
    const bool opensLongJump = kind == SpecialZone::LongJump && m_run.zones.getPreviousKind() != kind;

    engine::Point next{setStartX, set.pathStartPosition.y};
    std::optional<float> firstX;
    // Outlives the elements: a code that is neither in the table nor the growing one keeps the gap
    // used before it.
    float gap = 0;
    for (const MapTileSetElemInfo& element : set.elements) {
        for (int left = repeatCount(element.repeat, kind, first, setStartX); left > 0; --left) {
            // Holds until a tile has really been placed, so a tile type that the map lacks does
            // not use up the opening jump.
            const bool isTheLongJump = opensLongJump && !firstX;
            const int code = isTheLongJump ? kGrowingGapCode : static_cast<int>(element.distance.x);
            if (code == kGrowingGapCode)
                gap = growingGap;
            else if (isGapCode(code))
                gap = kGapByCode[code];
            // A distance of 2 raises the tile by 60 points. Tiles without a gap, and the opening
            // jump, stay level.
            const float step = code == 0 || isTheLongJump ? 0 : element.distance.y * kStepPerCode;

            const engine::Point start = next + engine::Point(gap * std::sqrt(m_run.speed.getScale()), step);
            if (const auto following = track.appendTile(element.type, start, stage().getRandomTileRate())) {
                firstX = firstX.value_or(start.x);
                next = *following;
            }
        }
    }
    // The end includes the seam after the last path point, since it is where a joined tile would
    // start.
    return firstX ? std::optional(ZoneRange{*firstX, next.x}) : std::nullopt;
}

int TrackGenerator::repeatCount(int configured, SpecialZone kind, bool first, float setStartX) const {
    // Only elements configured to repeat are stretched to suit the zone; end pieces and the like
    // stand once, even at a count of 0.
    if (configured <= 1)
        return 1;
    switch (kind) {
    // The floor matters for the first sets, whose count reaches 0 on map 10.
    case SpecialZone::Plain: return std::max(plainRepeatCount(first, setStartX / run::kPointsPerMetre), 1);
    case SpecialZone::RandomAttack: return randomAttackRepeatCount(setStartX);
    case SpecialZone::Story: return static_cast<int>(m_run.story.getZoneLength() / kTileLength);
    default: return configured;
    }
}

int TrackGenerator::plainRepeatCount(bool first, float metres) const {
    // In normal mode map 1 gets 36 tiles and map 8 gets 8.
    if (first)
        return difficulty() == DifficultyMode::Normal ? (10 - stage().getMapIndex()) * 4 : kLongestIsland;
    const IslandLength& length = run::rowForDistance(kIslandLengths, metres);
    return static_cast<int>(m_run.flight.isFlying()
                                ? length.average
                                : ov::rnd::randBetweenWithAvg(length.shortest, kLongestIsland, length.average));
}

/// Ground for as long as the warning and the attacks last, at a speed that may step up on the way.
int TrackGenerator::randomAttackRepeatCount(float setStartX) const {
    constexpr float kStretch = 500;
    const float seconds = m_run.hazard.getZoneSeconds();
    const float speedBefore = m_run.speed.getDefaultSpeedAt(setStartX / run::kPointsPerMetre);
    const float speedAfter =
        m_run.speed.getDefaultSpeedAt((setStartX + m_run.score.getMetres()) / run::kPointsPerMetre);
    const float toNextStretch = std::trunc(setStartX / kStretch) * kStretch + kStretch - setStartX;
    // Splits the zone's time at the change of speed. With 200 points to go at speed 100 and 5
    // seconds in all, 2 seconds pass before it; the other 3 at speed 120 add 360, and 560 points
    // make 9 tiles.
    const float secondsBefore = std::min(toNextStretch, speedBefore * seconds) / speedBefore;
    return static_cast<int>((speedBefore * secondsBefore + speedAfter * (seconds - secondsBefore)) / kTileLength);
}

/// An ordeal is paved with coins, and may be followed by a surprise box.
void TrackGenerator::furnish(SpecialZone kind, ZoneRange range) {
    if (isOrdeal(kind)) {
        // Lays stretches of up to 500 and leaves the last 100 free. If each call fills its
        // stretch, a zone from 0 to 1200 is paved to 500, 1000 and 1100.
        for (float x = range.start; range.end > x + kCoinMargin;) {
            const float reached = m_run.coins.createCoinsWithReturningNextPosition(
                x, std::min(x + kCoinStretch, range.end - kCoinMargin));
            // Without progress the same stretch would be asked for forever.
            if (reached <= x)
                break;
            x = reached;
        }
    } else if (kind != SpecialZone::Story && isOrdeal(m_run.zones.getPreviousKind())) {
        // Substage 6 gives 0.5, which with an item factor of 0 makes a chance of 12.5 percent. The
        // cap of 0.7 takes over from substage 9.
        const float seniority = std::min(0.7f, static_cast<float>(stage().getSubstageIndex()) / 12);
        const float x = range.start + kBoxOffset.x;
        // The box hangs 50 points before the set, often over the gap, so its height comes from the
        // bridged ground.
        if (boolWithProbability((seniority + m_run.bonuses.getItemFactor()) * 0.25f) &&
            !m_run.zones[SpecialZone::Story].contains(x, run::kLookAhead))
            m_run.items.place(InGameItemType::RandomBox, {x, m_run.track.getConnectedMapYWithX(x) + kBoxOffset.y});
    }
}
