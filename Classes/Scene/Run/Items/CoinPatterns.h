#pragma once

#include "OVClasses/InGameItem.h"
#include "OVClasses/OVCharacter.h"
#include "Scene/Run/RunSystem.h"

enum class CoinPatternType { StoryCharacter = 0, Long = 1, Normal = 2 };

/// Lays out loot in the configured shapes. What a unit drops flies ahead of the player and settles where she can run
/// or jump through it; one drop never overlaps the last. Now and then a coin is a gem, or the whole drop an item.
class CoinPatterns : public RunSystem {
public:
    explicit CoinPatterns(RunSystems& run);

    /// Only a unit that the player `killed` with a blow of her own may drop an item.
    void setCoinPattern(const OVCharacter& unit, bool killed);
    void setBossGemPattern(const OVCharacter& boss);
    /// A row of gems that a tread shakes loose.
    void setExtraGemPattern(int count);

    /// Puts a pattern that fits somewhere between two places, and gives where the next may start.
    float createCoinsWithReturningNextPosition(float from, float to);

    void reset() { m_patternEnd = 0; }

private:
    /// The rows in which a column has a coin.
    using Column = std::vector<int>;
    using Pattern = std::vector<Column>;

    CoinPatternType drawLength() const;
    const std::vector<Pattern>& patternsOf(CoinPatternType type) const { return m_patterns[static_cast<int>(type)]; }
    void spill(const OVCharacter& unit, bool killed);
    std::optional<InGameItemType> drawItem() const;

    /// Without a `source` the coins are simply there. Each gives the x at which its last column ends.
    float createCoins(const Pattern& pattern, engine::Point start, UnitType unitType,
                      std::optional<engine::Point> source);
    float createCoinsOfColWithReturningNextPosition(const Pattern& pattern, engine::Point start, int column,
                                                    UnitType unitType, std::optional<engine::Point> source);

    /// Luck grows with the progress of the game.
    float getLuck() const;
    float getTossSpeedFactor() const;
    /// Where the loot of something at x settles, that far ahead at speed scale 1.
    engine::Point dropPoint(float x, float ahead) const;

    std::array<std::vector<Pattern>, 3> m_patterns;
    std::vector<Pattern> m_bossGemPatterns;
    float m_patternEnd = 0;
};
