/*
 * Decides who turns up in one stretch of a stage, and when. addMinion sorts units into two lists;
 * createMinions waits until the host's boss position reaches a stored spawn position, then draws a
 * minion by weight and sets the next one. Bosses follow their own counter in createBoss, which the
 * stop flag does not hold back.
 */
#include "Stage/Substage.h"

#include "Base/Util/Random.h"
#include "DataManager/MinionManager.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace {

bool namesAUnit(const MinionAppearance& unit) {
    return unit.index != -1 && unit.team != Team::None;
}

} // namespace

void Substage::addMinion(bool isOurSide, Team team, bool isHero, int index, UnitType unitType, float weight) {
    const MinionAppearance unit{.isOurSide = isOurSide,
                                .isHero = isHero,
                                .team = team,
                                .index = index,
                                .unitType = unitType,
                                .appearWeight = weight};
    (unitType == UnitType::Unique ? m_bosses : m_minions).push_back(unit);
    m_totalWeight += std::max(weight, 0.f);
}

void Substage::setIntervals(float min, float max) {
    m_minInterval = min;
    m_maxInterval = max;
}

// Bosses already spawned stay counted; resetBoss starts them over.
void Substage::resetSubstage() {
    m_stopped = false;
    m_nextSpawnPosition = 0;
}

void Substage::createMinions(StageHost& host, float progress, float gapFactor) {
    if (m_stopped)
        return;
    // Zero means undecided, so the first call after a reset only sets a position and spawns
    // nobody.
    if (m_nextSpawnPosition == 0)
        return addLengthInterval(host, gapFactor);
    if (host.ourBossPosition() < m_nextSpawnPosition)
        return;
    // When nobody is drawn the position stays as it is, and the next call draws again.
    if (const MinionAppearance* minion = pickMinion(progress)) {
        host.addMinion(*minion);
        addLengthInterval(host, gapFactor);
    }
}

const MinionAppearance* Substage::pickMinion(float progress) const {
    // The window slides from -0.25 to 0.5 at progress 0 up to 0.5 to 1.25 at progress 1. The cap
    // of 0.99 keeps the weight below the total, so that the strict comparison can still stop at
    // the last minion. With weights 1, 1 and 2, a draw of 0.6 gives 2.4, which drops to 1.4, then
    // 0.4, and picks the third.
    const float drawn = ov::rnd::randBetween(0.75f * progress - 0.25f, 0.75f * progress + 0.5f);
    float weight = std::clamp(drawn, 0.f, 0.99f) * m_totalWeight;
    for (const MinionAppearance& minion : m_minions) {
        if (minion.index < 0 || minion.appearWeight == 0)
            continue;
        if (minion.appearWeight > weight)
            return &minion;
        weight -= minion.appearWeight;
    }
    // Reached with an empty list, or when the draw lands in weight that addMinion counted for a
    // boss or for an entry with a negative index.
    return nullptr;
}

void Substage::addLengthInterval(StageHost& host, float gapFactor) {
    const float interval = m_minInterval + (m_maxInterval - m_minInterval) * ov::rnd::randBetween(0.f, 1.f);
    m_nextSpawnPosition = host.ourBossPosition() + interval * gapFactor;
}

bool Substage::createBoss(StageHost& host) {
    if (!isBossReady())
        return false;
    host.addMinion(m_bosses[m_bossesSpawned++]);
    return true;
}

Team Substage::getTeamOfBossPrincess() const {
    const auto princess =
        std::ranges::find_if(m_bosses, [](const auto& boss) { return boss.isHero && boss.index == 0; });
    return princess == m_bosses.end() ? Team::None : princess->team;
}

std::vector<MinionAppearance> Substage::everyone() const {
    std::vector<MinionAppearance> units = m_minions;
    units.insert(units.end(), m_bosses.begin(), m_bosses.end());
    return units;
}

void Substage::preloadMinions(engine::Node* parent) {
    // A unit listed twice is asked for twice. clearMinions walks the same list with the same test,
    // so the two make matching calls.
    for (const MinionAppearance& unit : everyone())
        if (namesAUnit(unit))
            MinionManager::sharedMinionManager()->createSpriteBatchNodeWithTeamIndex(unit.isHero, unit.team, unit.index,
                                                                                     parent);
    m_nextSpawnPosition = 0;
}

void Substage::clearMinions() const {
    for (const MinionAppearance& unit : everyone())
        if (namesAUnit(unit))
            MinionManager::sharedMinionManager()->clearSpriteBatchNodeWithTeamIndex(unit.isHero, unit.team, unit.index);
}

void Substage::preloadTextureMinions(bool async) const {
    for (const MinionAppearance& unit : everyone())
        if (unit.team != Team::None)
            MinionManager::sharedMinionManager()->preloadUnit(unit.team, unit.isHero, unit.index, async);
}

void Substage::dumpEnemiesInfo() const {
    for (const MinionAppearance& unit : everyone())
        engine::log("T:%d H:%d I:%d", static_cast<int>(unit.team), unit.isHero, unit.index);
}
