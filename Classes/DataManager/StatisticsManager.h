#pragma once

#include "DataManager/UserData/RunFigures.h"

#include <map>

enum class StatisticsType { Basic = 0, RetiredUnits = 1, ItemUse = 2, RetiredExtras = 3 };

/// Names one statistic. A BasicStat or an ItemUseStat stands for its own.
struct StatisticsTargetID {
    constexpr StatisticsTargetID(StatisticsType type, int sub, int index) : type(type), sub(sub), index(index) {}
    constexpr StatisticsTargetID(BasicStat stat) : StatisticsTargetID(StatisticsType::Basic, 0, int(stat)) {}
    constexpr StatisticsTargetID(ItemUseStat stat) : StatisticsTargetID(StatisticsType::ItemUse, 0, int(stat)) {}

    /// The number in the statistic's keys in the player's data.
    constexpr int key() const { return sub + 4 * static_cast<int>(type) + 32 * index; }

    StatisticsType type;
    int sub;
    int index;
};

struct StatisticsGroup {
    StatisticsTargetID id;
    float total = 0;
    float max = 0;
};

/// The lifetime total and the best value of every figure of a run. They are kept in the player's data, and travel to
/// the server with each finished run; a guest's last until the next login.
class StatisticsManager {
public:
    static StatisticsManager* sharedStatisticsManager();

    StatisticsManager() { reload(); }

    /// Reads everything from the player's data again, and drops the entries of statistics that are no longer kept.
    void reload();

    /// The total, or else the best value; -1 when there is no such statistic.
    float getGroupValue(bool total, StatisticsTargetID id) const;
    float getGroupValue(bool total, StatisticsType type, int index) const {
        return getGroupValue(total, {type, 0, index});
    }

    /// Feeds one run's figure.
    void setGroupValue(float value, StatisticsTargetID id);
    void setGroupValue(float value, StatisticsType type, int index) { setGroupValue(value, {type, 0, index}); }

private:
    std::map<int, StatisticsGroup> m_groups;
};
