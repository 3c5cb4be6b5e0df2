#pragma once

#include <array>
#include <string>

/// What is counted in every run. The numbers are part of the statistics' keys on the server.
enum class BasicStat {
    Gold = 0,
    GoldPresents = 1,
    Gems = 2,
    /// In metres.
    Distance = 3,
    FinalScore = 4,
    EnemiesRemoved = 5,
    BossesRemoved = 6,
    StoryZones = 7,
    HighestCombo = 8,
    Jumps = 9,
    DoubleJumps = 10,
    LongJumps = 11,
    RandomAttacks = 12,
    CriticalHits = 13,
    UnitScore = 14,
    /// Always 1, so that its total counts runs.
    Runs = 15,
    ElapsedSeconds = 16,
};
inline constexpr int kBasicStatCount = 17;

enum class ItemUseStat {
    HyperFlight = 0,
    Magnet = 1,
    PowerUp = 2,
    RandomBox = 3,
    GoddessBless = 4,
    EmergencyJump = 5,
    MaxCombo = 6,
    PhoenixProtect = 7,
    EmergencyEjection = 8,
};
inline constexpr int kItemUseStatCount = 9;

/// The figures of the current run: the run writes them; the result screens, challenges and statistics read them.
/// `endSet` picks the second set, which holds the figures as they stood when the vehicle was lost or its rider fell.
class RunFigures {
public:
    int getBasicStat(BasicStat id, bool endSet = false) const;
    void setBasicStat(int value, BasicStat id, bool endSet = false);
    void addBasicStat(int value, BasicStat id, bool endSet = false);

    int getItemUseStat(ItemUseStat id) const { return m_itemUses[static_cast<std::size_t>(id)]; }
    void setItemUseStat(int value, ItemUseStat id) { m_itemUses[static_cast<std::size_t>(id)] = value; }
    void addItemUseStat(int value, ItemUseStat id) { setItemUseStat(getItemUseStat(id) + value, id); }

    /// Sets both sets and the item uses to 0.
    void clearRunFigures() { *this = {}; }

private:
    std::array<std::array<int, kBasicStatCount>, 2> m_sets{};
    /// Gold and score are worth cheating on, so their live values are kept here alone.
    std::array<std::string, kBasicStatCount> m_scrambled;
    std::array<int, kItemUseStatCount> m_itemUses{};
};
