#pragma once

#include "Scene/Run/RunSystem.h"

#include <array>

/// What a stretch of the track is for. Only plain stretches are not remembered.
enum class SpecialZone { Story = 0, Plain = 1, RandomAttack = 2, LongJump = 3, UniqueEnemy = 5 };

/// A stretch of the world; both ends are 0 until it is marked.
struct ZoneRange {
    float start = 0;
    float end = 0;

    bool contains(float x) const { return x >= start && x <= end; }
    /// Counting a run-up of that length before it.
    bool contains(float x, float runUp) const { return x >= start - runUp && x <= end; }
};

/// Where the newest zone of each kind lies, and the odds by which the next stretch of track gets its kind. Spawning,
/// warnings, coins and deaths all steer by these ranges. Special zones do not count towards a substage's length.
class SpecialZones : public RunSystem {
public:
    using RunSystem::RunSystem;

    const ZoneRange& operator[](SpecialZone zone) const { return m_state.ranges[static_cast<std::size_t>(zone)]; }
    SpecialZone getPreviousKind() const { return m_state.previousKind; }

    /// Takes the odds from the stage and the difficulty.
    void start();
    /// Draws the kind of the next stretch, and shifts the odds for the one after.
    SpecialZone drawKind(bool first);
    /// Whether the player has earned the next story zone.
    bool isStoryDue() const;
    /// A stretch of that kind has been placed. Its ground may be shorter than its range, which can begin with a gap.
    void mark(SpecialZone zone, ZoneRange range, float groundLength);
    /// Cuts back every zone but the story's: the track beyond x is gone.
    void resetSpecialPhaseAfterX(float x);
    void raiseGrowth();

    float distanceInSubstage(float x) const { return x - m_state.substageStart; }
    void beginSubstage() { m_state.substageStart = playerX(); }

    /// Announces a long jump shortly before its gap; the first landing after it counts the jump.
    void warnOfLongJump();
    void countLongJumpOnLanding();
    void cancelLongJump();

    void reset() { m_state = {}; }

private:
    struct State {
        std::array<ZoneRange, 6> ranges{};
        SpecialZone previousKind = SpecialZone::Plain;
        float substageStart = 3000;
        // Both can hold at once: the next long jump may be laid while she is in the air over this one.
        bool isLongJumpAhead = false;
        bool isLongJumpAnnounced = false;

        bool wasJustPlaced = false;
        float probability = 0;
        float growth = 0;
        float maximum = 0;
        float uniqueEnemyShare = 0;
        float randomAttackShare = 0;
        float randomAttackExponent = 1;
        float longJumpExponent = 1;
    };

    bool mustBePlain(bool first) const;
    SpecialZone drawSpecialKind();

    State m_state;
};
