/*
 * Turns configured patterns, lists of columns that name the rows holding a coin, into loot on a
 * grid of square cells. A unit's drop goes through spill, which picks a length and a landing
 * place, gives up if that stretch is taken, and then tosses either one item or a pattern of coins.
 * `m_patternEnd` carries the end of the latest such drop to the next; the gem patterns neither
 * read nor move it. createCoinsWithReturningNextPosition instead places coins directly within a
 * given stretch.
 */
#include "Scene/Run/Items/CoinPatterns.h"

#include "Scene/Run/RunSystems.h"

using ov::rnd::boolWithProbability;

namespace {

constexpr float kCell = 17;

constexpr float kDropRise = 75;
constexpr float kLowestDrop = 120;
constexpr float kHighestDrop = 180;
constexpr float kLongDropLead = 100;
constexpr float kNormalDropLead = 200;
constexpr float kGemDropLead = 350;
constexpr float kFirstStoryDropLead = 200;
constexpr float kStoryDropMargin = 100;
constexpr float kDropSpacing = 50;
/// An ordeal has coins of its own.
constexpr float kOrdealRunUp = 400;

constexpr float kLongPatternChance = 0.15f;
constexpr float kItemChance = 0.12f;
constexpr InGameItemType kDroppedItems[] = {InGameItemType::Magnet, InGameItemType::PowerUp, InGameItemType::RandomBox,
                                            InGameItemType::HyperFlight};
constexpr int kMostBossGems = 12;

constexpr float kZoneCoinHeight = 150;
constexpr float kZoneCoinSpacing = 100;
constexpr float kRoomForLongPattern = 187;
constexpr std::size_t kMostCandidates = 20;

float gemChanceOf(UnitType type) {
    return type == UnitType::StoryCharacter ? 0.015f : type == UnitType::Unique ? 0 : 0.01f;
}

engine::Point cellAt(engine::Point start, int column, int row) {
    return start + engine::Point(static_cast<float>(column), static_cast<float>(row)) * kCell;
}

template <class Pattern>
float widthOf(const Pattern& pattern) {
    return static_cast<float>(pattern.size()) * kCell;
}

std::vector<std::vector<std::vector<int>>> readPatterns(const std::string& key) {
    const ov::OVConfig& config = ov::config();
    std::vector<std::vector<std::vector<int>>> patterns;
    for (int p = 0; p < config.countForKey("%s", key); ++p) {
        auto& pattern = patterns.emplace_back();
        for (int c = 0; c < config.countForKey("%s.[%d]", key, p); ++c) {
            auto& column = pattern.emplace_back();
            for (int i = 0; i < config.countForKey("%s.[%d].[%d]", key, p, c); ++i)
                column.push_back(config.int0ForKey("%s.[%d].[%d].[%d]", key, p, c, i));
        }
    }
    return patterns;
}

} // namespace

CoinPatterns::CoinPatterns(RunSystems& run) : RunSystem(run), m_bossGemPatterns(readPatterns("bossGemPattern")) {
    // The index is the value of CoinPatternType, so `coinPattern[1]` holds the long patterns.
    // Renumbering the enum would require reordering the configuration too.
    for (std::size_t type = 0; type < m_patterns.size(); ++type)
        m_patterns[type] = readPatterns(fmt::format("coinPattern[{}]", type));
}

float CoinPatterns::getLuck() const {
    // Each step of progress adds a twelfth: 3 gives 0.25, and from 6 on luck stays at 0.5.
    return std::min(0.5f, static_cast<float>(progress()) / 12);
}

float CoinPatterns::getTossSpeedFactor() const {
    // The world stands still in the intro, and is coming to rest after a death.
    const RunSpeed& speed = m_run.speed;
    const bool isMoving = speed.getCurrent() > 0 && speed.getTarget() > 0;
    // Tosses slow down with the run: a speed of 150 on the way to 200 gives 0.75 times the scale.
    // Otherwise the factor is the scale alone, which also keeps a target of 0 out of the division.
    return (isMoving ? speed.getCurrent() / speed.getTarget() : 1) * speed.getScale();
}

engine::Point CoinPatterns::dropPoint(float x, float ahead) const {
    // Loot hangs 75 above the track, but within 120 to 180: a track at 20 gives 120, one at 80
    // gives 155 and one at 130 gives 180.
    return {x + ahead * m_run.speed.getScale(),
            std::clamp(m_run.track.getConnectedMapYWithX(x) + kDropRise, kLowestDrop, kHighestDrop)};
}

CoinPatternType CoinPatterns::drawLength() const {
    return boolWithProbability(m_run.bonuses.getLongCoinFactor() * kLongPatternChance) ? CoinPatternType::Long
                                                                                       : CoinPatternType::Normal;
}

void CoinPatterns::setCoinPattern(const OVCharacter& unit, bool killed) {
    // The boss's gems below are laid even when spill drops nothing, because its test for a taken
    // stretch does not apply to them.
    spill(unit, killed);
    if (unit.isDead() && unit.getUnitType() == UnitType::Unique)
        setBossGemPattern(unit);
}

void CoinPatterns::spill(const OVCharacter& unit, bool killed) {
    const bool isStory = m_run.story.isPrince(unit);
    // The prince has patterns of his own, and in flight the length is not drawn, so long patterns
    // appear only on the ground.
    const CoinPatternType type = isStory                   ? CoinPatternType::StoryCharacter
                                 : m_run.flight.isFlying() ? CoinPatternType::Normal
                                                           : drawLength();
    const float x = unit.getPositionX();
    engine::Point start = dropPoint(x, type == CoinPatternType::Normal ? kNormalDropLead : kLongDropLead);
    // An end of 0 means that nothing has been dropped since the reset. The prince's loot then
    // starts 300 ahead of him at scale 1, instead of 100.
    if (isStory && m_patternEnd == 0)
        start.x += kFirstStoryDropLead;

    // Nothing is dropped if the loot would start before the last drop's end, or if the unit is
    // still 50 or more short of that end. With an end at 1000 and scale 1, an ordinary unit must
    // be past 950, while the prince, who needs a margin of 100, must have reached 1000.
    if (start.x < m_patternEnd + (isStory ? kStoryDropMargin : 0) || x + kDropSpacing <= m_patternEnd)
        return;
    for (const SpecialZone ordeal : {SpecialZone::RandomAttack, SpecialZone::LongJump})
        if (m_run.zones[ordeal].contains(x, kOrdealRunUp))
            return;

    const engine::Point source = unit.getPosition() + engine::Point(0, unit.getAttackableRect().size.height / 2);
    if (const std::optional<InGameItemType> item = killed && !isStory ? drawItem() : std::nullopt) {
        // The leads even out the different starts: at scale 1 an item settles 100 + 220 or 200 +
        // 120, so 320 ahead of the unit either way.
        const float lead = type == CoinPatternType::Long ? 220 : 120;
        const engine::Point spot = start + engine::Point(lead * m_run.speed.getScale(), 50);
        m_run.items.addInGameItem(*item, source, spot);
        m_patternEnd = spot.x + kDropSpacing;
    } else if (const std::vector<Pattern>& patterns = patternsOf(type); !patterns.empty()) {
        const Pattern& pattern = patterns[run::randomIndex(static_cast<int>(patterns.size()))];
        // createCoins gives the x just past the last column. Five columns from 1000 end at 1085,
        // and the recorded end is 1135.
        m_patternEnd = createCoins(pattern, start, unit.getUnitType(), source) + kDropSpacing;
    }
}

/// Bonuses for wings and power-ups make items likelier, and those two the likelier among them.
std::optional<InGameItemType> CoinPatterns::drawItem() const {
    const RunStats& stats = m_run.bonuses.stats();
    const VehicleStats& vehicle = m_run.bonuses.ridden();
    // A rate of 1 means no bonus, so taking 2 from the sum of two rates leaves their surplus: 1.2
    // and 1 give 0.2.
    const float wingsBonus = stats.hyperFlightRate + vehicle.hyperFlightRate - 2;
    const float bonus = wingsBonus + stats.powerUpRate + vehicle.powerUpRate - 2;
    if (!boolWithProbability((getLuck() + bonus * 0.25f + m_run.bonuses.getItemFactor()) * kItemChance))
        return std::nullopt;
    // With a bonus of 0.3, of which wings make up 0.2, there is a 15% chance of one of these two,
    // and it is wings in about 65% of those cases. Failing that, the four droppable items are
    // equally likely.
    if (boolWithProbability(bonus * 0.5f))
        return boolWithProbability(wingsBonus / (bonus + 0.01f)) ? InGameItemType::HyperFlight
                                                                 : InGameItemType::PowerUp;
    return kDroppedItems[run::randomIndex(std::ssize(kDroppedItems))];
}

float CoinPatterns::createCoins(const Pattern& pattern, engine::Point start, UnitType unitType,
                                std::optional<engine::Point> source) {
    // An empty pattern gives back its own start.
    float end = start.x;
    for (int column = 0; column < std::ssize(pattern); ++column)
        end = createCoinsOfColWithReturningNextPosition(pattern, start, column, unitType, source);
    return end;
}

float CoinPatterns::createCoinsOfColWithReturningNextPosition(const Pattern& pattern, engine::Point start, int column,
                                                              UnitType unitType, std::optional<engine::Point> source) {
    // The chance applies to each coin separately, so a pattern may hold several gems. An ordinary
    // unit with luck 0.5 and a gem factor of 1 gives 1.5% a coin. For a boss it is 0; his gems
    // come from setBossGemPattern.
    const float gemChance = gemChanceOf(unitType) * (getLuck() + m_run.bonuses.getGemFactor());
    for (const int row : pattern[column]) {
        const InGameItemType type = boolWithProbability(gemChance) ? InGameItemType::Gem : InGameItemType::Coin;
        if (source)
            m_run.items.toss(type, *source, cellAt(start, column, row), getTossSpeedFactor());
        else
            m_run.items.place(type, cellAt(start, column, row));
    }
    // The end follows from the column number alone, so a column without coins leaves a gap and
    // still takes up its width.
    return cellAt(start, column + 1, 0).x;
}

float CoinPatterns::createCoinsWithReturningNextPosition(float from, float to) {
    const float room = to - from;
    // A `to` that lies before `from` means no limit: every pattern of the drawn length is a
    // candidate, and the chosen one starts exactly at `from`.
    const bool isUnbounded = room < 0;
    std::vector<const Pattern*> candidates;
    // In a bounded stretch only the first 20 patterns that fit, in configured order, take part in
    // the draw.
    for (const Pattern& pattern :
         patternsOf(isUnbounded || room >= kRoomForLongPattern ? drawLength() : CoinPatternType::Normal))
        if (isUnbounded || (widthOf(pattern) < room && candidates.size() < kMostCandidates))
            candidates.push_back(&pattern);
    // Where nothing fits, the whole stretch counts as used up.
    if (candidates.empty())
        return to;

    const Pattern& pattern = *candidates[run::randomIndex(static_cast<int>(candidates.size()))];
    // The pattern slides at random within the spare room: ten columns take 170, so in a room of
    // 180 it starts 0 to 10 past `from`.
    const float x = from + (isUnbounded ? 0 : ov::rnd::randBetween(0.f, room - widthOf(pattern)));
    // The spacing is added after the pattern, so the result may lie beyond `to`.
    return createCoins(pattern, {x, kZoneCoinHeight}, UnitType::Ordinary, std::nullopt) + kZoneCoinSpacing;
}

void CoinPatterns::setExtraGemPattern(int count) {
    const engine::Point start = dropPoint(playerX(), kGemDropLead);
    for (int i = 0; i < count; ++i)
        m_run.items.toss(InGameItemType::Gem, m_run.units.worldPositionOf(player()), cellAt(start, i, 1),
                         getTossSpeedFactor());
}

/// Boss pattern n holds n + 1 gems; a larger hoard is laid out as several.
void CoinPatterns::setBossGemPattern(const OVCharacter& boss) {
    const auto largest = static_cast<int>(m_bossGemPatterns.size());
    const auto hoard = static_cast<float>(std::min(stage().getSubstageIndex() + 1, kMostBossGems));
    engine::Point start = dropPoint(boss.getPositionX(), kGemDropLead);
    // On the fifth substage with a factor of 1.5, the hoard of 5 becomes 7.5 and then 8 gems. If
    // the largest pattern holds 3, they are laid out as 3, 3 and 2. The limit of 12 applies before
    // the factor. Without any patterns the loop must not start, as `left` would never shrink.
    for (int left = static_cast<int>(std::ceil(hoard * m_run.bonuses.stats().bossGemFactor)); left > 0 && largest > 0;
         left -= largest) {
        const Pattern& pattern = m_bossGemPatterns[std::min(left, largest) - 1];
        for (int column = 0; column < std::ssize(pattern); ++column)
            for (const int row : pattern[column])
                m_run.items.toss(InGameItemType::Gem, boss.getPosition(), cellAt(start, column, row),
                                 getTossSpeedFactor());
        // The next pattern follows directly, one cell after the last column of this one.
        start.x += widthOf(pattern);
    }
}
