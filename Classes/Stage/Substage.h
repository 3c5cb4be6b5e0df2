#pragma once

#include "Stage/StageHost.h"

#include <vector>

namespace engine {
class Node;
}

/// One stretch of a stage: who turns up in it, how far apart, and which bosses end it. Minions listed later grow
/// likelier as the player gets further into the substage.
class Substage {
public:
    /// Unique units join the bosses, all others the minions.
    void addMinion(bool isOurSide, Team team, bool isHero, int index, UnitType unitType, float weight);
    const std::vector<MinionAppearance>& getMinions() const { return m_minions; }
    const std::vector<MinionAppearance>& getBosses() const { return m_bosses; }

    /// The range of the distance between two spawns.
    void setIntervals(float min, float max);
    void setStopped(bool stopped) { m_stopped = stopped; }
    void resetSubstage();

    /// Spawns a minion when the player has come far enough. `progress` is the share of the substage that is run, and
    /// `gapFactor` stretches the distance to the next spawn.
    void createMinions(StageHost& host, float progress, float gapFactor);
    void addLengthInterval(StageHost& host, float gapFactor);

    bool isBossReady() const { return m_bossesSpawned < m_bosses.size(); }
    /// Spawns the next boss; false when all have had their turn.
    bool createBoss(StageHost& host);
    void resetBoss() { m_bossesSpawned = 0; }

    /// The team of the first boss who is a playable hero, if any.
    Team getTeamOfBossPrincess() const;

    /// Prepares the sheets of its units in `parent`, and gives them back.
    void preloadMinions(engine::Node* parent);
    void clearMinions() const;
    void preloadTextureMinions(bool async) const;

    void dumpEnemiesInfo() const;

private:
    const MinionAppearance* pickMinion(float progress) const;

    /// The minions, then the bosses.
    std::vector<MinionAppearance> everyone() const;

    std::vector<MinionAppearance> m_minions;
    std::vector<MinionAppearance> m_bosses;
    std::size_t m_bossesSpawned = 0;
    float m_totalWeight = 0;
    float m_minInterval = 430;
    float m_maxInterval = 800;
    float m_nextSpawnPosition = 0; ///< 0 until it is decided.
    bool m_stopped = false;
};
