#pragma once

#include "DataManager/GameTypes.h"
#include "Stage/MapInfo.h"
#include "Stage/Stage.h"

#include <deque>

namespace engine {
class Texture;
}

enum class UnitSpawnDensity { None = 0, Sparse = 1, Normal = 2, Dense = 3 };

/// The holder of the level data, and the judge of a run's progress through it. It chooses the stage and the map of
/// the next run; during the run it decides at each tick whether the substage is over, and lets the substage spawn.
/// Queries about the map answer for the current one, with null or 0 for whatever is out of range.
class StageLogic : public engine::Object {
public:
    static StageLogic* sharedStageLogic();

    /// Reads every map and stage of the configuration.
    StageLogic();
    /// Only the given stages, for tests and tools.
    explicit StageLogic(const engine::Dictionary* infiniteStage);

    void addMapInfoWithMapIndex(int map) { m_maps.push_back(MapInfo::read(map)); }

    // The map.

    int getMapIndex() const { return m_mapIndex; }
    int getNMapImageInfo() const { return static_cast<int>(map().layers.size()); }
    const MapImageInfo* getMapImageInfo(int index) const;
    int getNMapTileInfo() const { return static_cast<int>(map().tiles.size()); }
    const MapTileInfo* getMapTileInfo(int index) const;
    int getNMapTileInfoWithType(MapTileType type) const;
    const MapTileInfo* getMapTileInfoWithType(MapTileType type, int index) const;
    int getNMapTileSetInfo(MapTileSetType type) const;
    const MapTileSetInfo* getMapTileSetInfo(MapTileSetType type, int index) const;
    engine::Texture* getMapSpeedParticleTexture() const;
    float getRandomTileRate() const { return map().randomTileRate; }

    // The stage.

    int getSpecialPhaseType() const { return m_stage->specialPhaseType; }
    int getSpecialPhaseRate() const { return m_stage->specialPhaseRate; }
    int getMusicIndex() const { return m_stage->musicIndex; }
    float getSubstageLength() const { return m_substageLength; }

    /// Null in a stage without substages.
    Substage* getCurrentSubstage() const { return m_substage; }
    /// How many substages this run has passed; it grows without bound.
    int getSubstageIndex() const { return m_substageIndex; }
    /// Negative once the stage repeats.
    int getNSubstagesLeft() { return m_stage->substageCount() - m_substageIndex; }
    /// The seconds that `progressStage` has counted in this run.
    float getStageTime() const { return m_stageTime; }

    // Before a run, in this order.

    /// Makes that stage and map the next run's. Any other index (-1) gives the player's own choice of map, or else one
    /// of the stages that the hero's level has opened.
    void resetMapIndex(int index);
    void resetStageLogic();
    /// Resets, and lets go of the previous run.
    StageLogic* getStageLogic();
    /// The harder modes skip the first substages and spawn more densely.
    void setDifficultyMode(DifficultyMode mode);
    /// The run: an object that is also a StageHost. It is not held.
    void setStageLogicParent(engine::Object* scene);
    void loadMinionSpriteBatchNode(engine::Node* parent);
    /// Gives back the sheets of the stage before the last `resetMapIndex`.
    void clearMinions();

    void setOurTeam();
    void setMinionCreatingTarget(engine::Object* scene) { m_scene = scene; }
    void setCondtionTarget(engine::Object* newTarget, const engine::Object* oldTarget);

    // During a run.

    /// One tick. False when there is no substage to play.
    bool progressStage(float dt, UnitSpawnDensity density);
    void nextSubstage();

    static bool checkAndCondition(const Stage::Conditions& conditions);
    static bool checkOrCondition(const Stage::Conditions& conditions);
    /// Tests the first `*pending` conditions (0: all), and moves those that hold to the end, out of that count.
    static bool checkOnceCondition(Stage::Conditions& conditions, int* pending);

private:
    struct Interval {
        float initial = 0;
        float decreaseRate = 0;
        float current = 0;
    };

    const MapInfo& map() const;
    StageHost* host() const { return dynamic_cast<StageHost*>(m_scene.get()); }
    bool isStage(int index) const { return index >= 0 && index < std::ssize(m_stages); }
    int pickOpenStage() const;
    void enterSubstage();
    void spawn(StageHost& run, UnitSpawnDensity density);

    std::deque<MapInfo> m_maps;
    std::vector<Stage> m_stages; ///< Never empty.
    float m_substageLength;
    Interval m_minInterval;
    Interval m_maxInterval;

    Stage* m_stage = nullptr;
    Stage* m_previousStage = nullptr;
    int m_mapIndex = 0;
    Team m_ourTeam = Team::None;

    engine::WeakRef<engine::Object> m_scene;
    Substage* m_substage = nullptr;
    int m_substageIndex = 0;
    float m_stageTime = 0;
};
