#include "DataManager/StatisticsManager.h"

#include "DataManager/UserData.h"

namespace {

constexpr int kSubCount = 3;
constexpr int kRetiredExtraCount = 7;

void purge(int key) {
    for (const bool total : {true, false})
        UserData::sharedUserData()->removeStatisticsValue(total, key);
}

/// These were counted by team and unit, with the hero flag and the unit's index in the upper bits of the key.
void purgeUnitStatistics() {
    constexpr int kTeams = 4, kMinions = 10, kHeroes = 4;
    constexpr int kHeroBit = 256, kUnitStep = 512;
    for (int sub = 0; sub < kSubCount; ++sub) {
        for (int team = 0; team < kTeams; ++team) {
            const int key = StatisticsTargetID(StatisticsType::RetiredUnits, sub, team).key();
            for (int minion = 0; minion < kMinions; ++minion)
                purge(key + kUnitStep * minion);
            for (int hero = 0; hero < kHeroes; ++hero)
                purge(key + kHeroBit + kUnitStep * hero);
        }
    }
}

} // namespace

StatisticsManager* StatisticsManager::sharedStatisticsManager() {
    static auto* const instance = new StatisticsManager;
    return instance;
}

void StatisticsManager::reload() {
    const UserData& data = *UserData::sharedUserData();
    m_groups.clear();
    for (const auto& [type, count] : {std::pair{StatisticsType::Basic, kBasicStatCount},
                                      {StatisticsType::ItemUse, kItemUseStatCount},
                                      {StatisticsType::RetiredExtras, kRetiredExtraCount}}) {
        for (int sub = 0; sub < kSubCount; ++sub) {
            for (int index = 0; index < count; ++index) {
                const StatisticsTargetID id(type, sub, index);
                const int key = id.key();
                if (sub == 0 && type != StatisticsType::RetiredExtras)
                    m_groups.insert({key, {id, data.statisticsValue(true, key), data.statisticsValue(false, key)}});
                else
                    purge(key);
            }
        }
    }
    m_groups.at(StatisticsTargetID(BasicStat::Runs).key()).max = 1;
    purgeUnitStatistics();
}

float StatisticsManager::getGroupValue(bool total, StatisticsTargetID id) const {
    const auto found = m_groups.find(id.key());
    if (found == m_groups.end())
        return -1;
    return total ? found->second.total : found->second.max;
}

void StatisticsManager::setGroupValue(float value, StatisticsTargetID id) {
    const auto found = m_groups.find(id.key());
    if (found == m_groups.end())
        return;
    StatisticsGroup& group = found->second;
    if (value > 0) {
        group.total += value;
        UserData::sharedUserData()->setStatisticsValue(group.total, true, id.key());
    }
    if (value > group.max) {
        group.max = value;
        UserData::sharedUserData()->setStatisticsValue(group.max, false, id.key());
    }
}
