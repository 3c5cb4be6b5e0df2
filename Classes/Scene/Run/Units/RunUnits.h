#pragma once

#include "OVClasses/OurBoss.h"
#include "Scene/Run/RunSystem.h"
#include "Stage/StageLogic.h"

/// Who is on the field: the player with any unit of her side, and the enemies, among whom the story characters count.
/// It brings in what the stage model spawns, and sees the dead and the passed off the field.
class RunUnits : public RunSystem {
public:
    using Units = std::vector<engine::Ref<OVCharacter>>;

    using RunSystem::RunSystem;

    /// Where a unit waits while it is not needed.
    static constexpr engine::Point kOffStage{-300, -300};

    static bool isIronMask(const OVCharacter& unit);

    void initOurBoss();
    OurBoss* getPlayer() const { return m_player; }
    const Units& getOurUnits() const { return m_ours; }
    const Units& getEnemies() const { return m_enemies; }
    void addCharacterToArray(OVCharacter* unit, bool ourSide) { (ourSide ? m_ours : m_enemies).emplace_back(unit); }

    /// Ours first.
    template <class Visit>
    void forEachUnit(Visit visit) const {
        for (const Units* side : {&m_ours, &m_enemies})
            for (OVCharacter* unit : *side)
                visit(*unit);
    }

    /// Our side lives in the run layer's coordinates, the enemy in the world's.
    engine::Point worldPositionOf(const OVCharacter& unit) const;
    void placeInWorld(OVCharacter& unit, engine::Point position) const;
    void updateBodyBox(OVCharacter& unit) const;

    UnitSpawnDensity getSpawnDensity() const;
    /// Null when the factory has no such unit.
    OVCharacter* addMinion(const MinionAppearance& appearance);

    bool hasLiveUniqueEnemy() const { return m_count.liveUniqueEnemies.value_or(0) > 0; }
    bool isNoMoreUniqueEnemy();
    int getNEnemyKilledTotal() const { return m_count.kills; }
    int getNEnemyKilledSubStage() const { return m_count.killsInSubstage; }
    void beginSubstage() { m_count.killsInSubstage = 0; }

    void makeCharacterNormal(OVCharacter& unit) const;
    void makeCharacterDead(OVCharacter& unit);
    void characterAppeared(OVCharacter& unit, engine::Point position) const;
    void characterDisappeared(OVCharacter& unit) const;

    /// Ends the units that have flown off, fallen or been left behind, and removes those that have ended.
    void checkDeadObjects();
    void runDamageEffects() const;

    void clearEnemies(bool keepStory, bool clearModel);
    void clearOurUnits();
    void reset() { m_count = {}; }

private:
    struct Count {
        std::optional<int> liveUniqueEnemies; ///< Empty until one is met.
        int kills = 0;
        int killsInSubstage = 0;
    };

    float findSpawnX(float wanted) const;
    bool hasFlownOff(const OVCharacter& unit) const;
    void enemyDiedResult(const OVCharacter& unit);
    void enemyDied(OVCharacter& unit) { m_deadEnemies.emplace_back(&unit); }
    void takeOffField(OVCharacter& unit) const;

    engine::Ref<OurBoss> m_player;
    Units m_ours;
    Units m_enemies;
    Units m_deadEnemies;
    Count m_count;
};
