/*
 * Picks the stage and map for a run and then moves the run through its substages. Before a run,
 * resetMapIndex chooses the stage, the reset calls bring index, intervals and time back to the
 * start, and setStageLogicParent binds the conditions to the run. Each progressStage call then
 * tests the current substage's conditions, moves on if they hold, and spawns. The passed count,
 * the two intervals and the m_substage pointer belong together: enterSubstage must follow a change
 * to the count or the intervals.
 */
#include "Stage/StageLogic.h"

#include "Base/Config/Dict.h"
#include "Base/Config/OVConfig.h"
#include "Base/Util/Random.h"
#include "DataManager/StatisticsManager.h"
#include "DataManager/UserData.h"
#include "Stage/ConfigList.h"
#include "Stage/MapOpening.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace {

namespace dict = ov::nodeutil::dict;

// The share of a substage's length after which its boss is asked for: beyond 4500 when the length
// is 6000.
constexpr float kBossProgress = 0.75f;

// Takes an int or an enum and gives null outside the list, so the lookups below can chain without
// their own range checks.
template <class List>
const typename List::value_type* elementAt(const List& list, auto place) {
    const int index = static_cast<int>(place);
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

float substageLengthFor(DifficultyMode mode) {
    return mode == DifficultyMode::Hell ? 6000 : mode == DifficultyMode::Hard ? 6500 : 7500;
}

float gapFactorFor(UnitSpawnDensity density) {
    if (density == UnitSpawnDensity::Dense) {
        // Drawn anew at each call. Squaring turns 0.3 to 0.9 into 0.09 to 0.81 and favours the
        // small factors.
        const float root = ov::rnd::randBetween(0.3f, 0.9f);
        return root * root;
    }
    return density == UnitSpawnDensity::Sparse ? 2.5f : 1;
}

// A whole number from 0 to divisor - 1: a total of 1234.7 with divisor 3 leaves 1.7, which becomes
// 1. The divisor must not be 0.
int lifetimeTotalModulo(BasicStat stat, int divisor) {
    const float total = StatisticsManager::sharedStatisticsManager()->getGroupValue(true, stat);
    return total > 0 ? static_cast<int>(std::fmod(total, static_cast<float>(divisor))) : 0;
}

} // namespace

StageLogic* StageLogic::sharedStageLogic() {
    // Made at the first call and never deleted, so the object outlives the destruction of other
    // statics at exit.
    static const auto* instance = new engine::Ref<StageLogic>(engine::makeRef<StageLogic>());
    return *instance;
}

// The other constructor runs to its end first, so the stages are ready before the maps are added.
// Maps are added in the order of the configuration, because m_mapIndex is a position in m_maps.
StageLogic::StageLogic() : StageLogic(ov::config().dictionaryForKey("Infinite Stage")) {
    for (int i = 0; i < ov::config().countForKey("Map"); ++i)
        addMapInfoWithMapIndex(i);
}

StageLogic::StageLogic(const engine::Dictionary* infiniteStage)
    : m_substageLength(substageLengthFor(UserData::sharedUserData()->getDifficultyMode())),
      m_minInterval{dict::floatForKey(infiniteStage, "Initial Min Interval"),
                    dict::floatForKey(infiniteStage, "Min Interval Decrease Rate")},
      m_maxInterval{dict::floatForKey(infiniteStage, "Initial Max Interval"),
                    dict::floatForKey(infiniteStage, "Max Interval Decrease Rate")} {
    for (const auto* section : sectionsOf(dict::arrayForKey(infiniteStage, "Stage")))
        m_stages.push_back(Stage::read(section, m_substageLength));
    // An empty stage stands in when there is none, so m_stage can be used without a null test.
    // m_stage and m_substage point into this list, so it must not grow after this.
    if (m_stages.empty())
        m_stages.emplace_back();
    m_stage = &m_stages.front();
    resetStageLogic();
}

// An index without a map gives an empty MapInfo, which makes the counts 0 and the lookups null.
const MapInfo& StageLogic::map() const {
    static const MapInfo kNowhere;
    const MapInfo* current = elementAt(m_maps, m_mapIndex);
    return current ? *current : kNowhere;
}

const MapImageInfo* StageLogic::getMapImageInfo(int index) const {
    return elementAt(map().layers, index);
}

const MapTileInfo* StageLogic::getMapTileInfo(int index) const {
    return elementAt(map().tiles, index);
}

int StageLogic::getNMapTileInfoWithType(MapTileType type) const {
    const auto* tiles = elementAt(map().tilesByType, type);
    return tiles ? static_cast<int>(tiles->size()) : 0;
}

const MapTileInfo* StageLogic::getMapTileInfoWithType(MapTileType type, int index) const {
    const auto* tiles = elementAt(map().tilesByType, type);
    const int* tile = tiles ? elementAt(*tiles, index) : nullptr;
    return tile ? getMapTileInfo(*tile) : nullptr;
}

int StageLogic::getNMapTileSetInfo(MapTileSetType type) const {
    const auto* sets = elementAt(map().tileSets, type);
    return sets ? static_cast<int>(sets->size()) : 0;
}

const MapTileSetInfo* StageLogic::getMapTileSetInfo(MapTileSetType type, int index) const {
    const auto* sets = elementAt(map().tileSets, type);
    return sets ? elementAt(*sets, index) : nullptr;
}

engine::Texture* StageLogic::getMapSpeedParticleTexture() const {
    if (!elementAt(m_maps, m_mapIndex))
        return nullptr;
    auto& textures = engine::TextureCache::instance();
    // The map's own picture comes first; the feather is used when it cannot be had.
    engine::Texture* own = textures.tryAddImage(map().speedParticle);
    return own ? own : textures.addImage("effect-feather.png");
}

void StageLogic::resetMapIndex(int index) {
    // Remembered before the choice below, because clearMinions works on the stage that was left.
    // m_substage still points into that stage until resetStageLogic is called.
    m_previousStage = m_stage;
    if (const UserData* user = UserData::sharedUserData(); !isStage(index) && user->getMapSelectNumber() >= 1)
        index = user->getSelectedMapIndex();
    // A valid index, given or chosen by the player, names both the stage and the map.
    if (isStage(index)) {
        m_stage = &m_stages[index];
        m_mapIndex = index;
        return;
    }
    m_stage = &m_stages[pickOpenStage()];
    const auto& maps = m_stage->mapIndices;
    // Without a valid index the map is drawn from the stage's own list, and may have another
    // number than the stage.
    m_mapIndex = maps.empty() ? 0 : maps[ov::rnd::randBetween(0, static_cast<int>(maps.size()) - 1)];
}

int StageLogic::pickOpenStage() const {
    // Level 7 gives 7 / 3 + 1 = 3 open stages, but never more than exist.
    const int open =
        std::min(UserData::sharedUserData()->level() / kLevelsPerMap + 1, static_cast<int>(m_stages.size()));
    if (open <= 1)
        return 0;
    // Drawn from the player's totals, so that the choice stays put until another run has been played.
    const int avoided = lifetimeTotalModulo(BasicStat::Runs, open);
    // The draw covers one stage fewer than are open, and the step below jumps over the avoided
    // one. With 3 open and 1 avoided, 0 stays 0 and 1 becomes 2.
    const int stage = lifetimeTotalModulo(BasicStat::Distance, open - 1);
    return stage >= avoided ? stage + 1 : stage;
}

void StageLogic::resetStageLogic() {
    setOurTeam();
    m_substageIndex = 0;
    m_minInterval.current = m_minInterval.initial;
    m_maxInterval.current = m_maxInterval.initial;
    m_stageTime = 0;
    // Last, because it hands the index and intervals set above to the substage.
    enterSubstage();
}

StageLogic* StageLogic::getStageLogic() {
    resetStageLogic();
    // The old scene's conditions go back to having no target, so that setStageLogicParent can find
    // them for the next run. This needs m_scene, so it is cleared only afterwards.
    if (m_scene)
        setCondtionTarget(nullptr, m_scene);
    m_scene = nullptr;
    return this;
}

void StageLogic::setDifficultyMode(DifficultyMode mode) {
    m_substageIndex = 0;
    if (mode == DifficultyMode::Hard || mode == DifficultyMode::Hell) {
        // The mode's number is used as the count of substages already passed.
        m_substageIndex = static_cast<int>(mode);
        // This scales the current values, so a reset must come first; a second call without one
        // would shrink them again. A pair of 10 and 20 becomes 4 and 18.
        m_minInterval.current *= 0.4f;
        m_maxInterval.current *= 0.9f;
    }
    enterSubstage();
}

void StageLogic::setStageLogicParent(engine::Object* scene) {
    setMinionCreatingTarget(scene);
    // Binds only conditions that have no target; those still tied to another object stay as they
    // are.
    setCondtionTarget(scene, nullptr);
}

void StageLogic::setCondtionTarget(engine::Object* newTarget, const engine::Object* oldTarget) {
    // Goes through all stages and not just the current one, so the binding does not depend on
    // which stage is chosen.
    for (Stage& stage : m_stages)
        for (Stage::Conditions& conditions : stage.conditions)
            for (StageCondition& condition : conditions)
                if (condition.getIsConditionTargetEqual(oldTarget))
                    condition.setConditionTarget(newTarget, false);
}

void StageLogic::setOurTeam() {
    m_ourTeam = Team(UserData::sharedUserData()->teamIndex());
}

void StageLogic::loadMinionSpriteBatchNode(engine::Node* parent) {
    for (Substage& substage : m_stage->substages)
        substage.preloadMinions(parent);
}

void StageLogic::clearMinions() {
    // Null until resetMapIndex has been called once.
    if (m_previousStage)
        std::ranges::for_each(m_previousStage->substages, &Substage::clearMinions);
}

void StageLogic::enterSubstage() {
    // substageAt needs at least one substage, so the empty stage is handled first.
    m_substage = m_stage->substages.empty() ? nullptr : &m_stage->substages[m_stage->substageAt(m_substageIndex)];
    if (m_substage) {
        // The same Substage object returns when the stage repeats, so it gets the current
        // intervals and a reset boss at every entry.
        m_substage->setIntervals(m_minInterval.current, m_maxInterval.current);
        m_substage->resetBoss();
    }
}

bool StageLogic::progressStage(float dt, UnitSpawnDensity density) {
    StageHost* run = host();
    if (m_substage && run) {
        // The lists are stored by place in the stage, so the growing count is folded first. A
        // substage with no list is over as soon as no unique enemy is alive.
        const Stage::Conditions* conditions = elementAt(m_stage->conditions, m_stage->substageAt(m_substageIndex));
        if ((!conditions || checkAndCondition(*conditions)) && !run->hasLiveUniqueEnemy()) {
            // The count goes up here, since nextSubstage only adds the substages it skips. At most
            // one change is made through this path in a tick.
            ++m_substageIndex;
            nextSubstage();
        }
        if (density != UnitSpawnDensity::None)
            spawn(*run, density);
    }
    // Time runs on even when there is no run to ask or nothing may spawn.
    m_stageTime += dt;
    return m_substage != nullptr;
}

void StageLogic::spawn(StageHost& run, UnitSpawnDensity density) {
    // The share of the substage covered so far: 3000 of 6000 gives 0.5.
    const float progress = run.ourBossDistanceInSubstage() / m_substageLength;
    m_substage->createMinions(run, progress, gapFactorFor(density));
    if (progress > kBossProgress)
        m_substage->createBoss(run);
}

void StageLogic::nextSubstage() {
    // The rate is a factor applied once per change, however many substages are skipped: 2 with a
    // rate of 0.9 becomes 1.8, then 1.62.
    m_minInterval.current *= m_minInterval.decreaseRate;
    m_maxInterval.current *= m_maxInterval.decreaseRate;
    // A hero never fights herself, unless a whole round of the stage offers nobody else.
    for (int skipped = 0; skipped < m_stage->substageCount(); ++skipped) {
        // Looks ahead through substageAt, so the search also wraps into the repeated part. If all
        // belong to our team, the index stays where it was.
        if (m_stage->substages[m_stage->substageAt(m_substageIndex + skipped)].getTeamOfBossPrincess() != m_ourTeam) {
            m_substageIndex += skipped;
            break;
        }
    }
    enterSubstage();
    // The run is told after the new substage is in place and before progressStage spawns from it.
    if (StageHost* run = host())
        run->resetValueForSubstage();
}

bool StageLogic::checkAndCondition(const Stage::Conditions& conditions) {
    // Stops at the first condition that fails, so later ones are not asked in that tick; this
    // matters for a question that answers true only once. An empty list holds.
    return std::ranges::all_of(conditions, &StageCondition::checkCondition);
}

bool StageLogic::checkOrCondition(const Stage::Conditions& conditions) {
    // Unlike the check above, an empty list does not hold here.
    return std::ranges::any_of(conditions, &StageCondition::checkCondition);
}

bool StageLogic::checkOnceCondition(Stage::Conditions& conditions, int* pending) {
    const int size = static_cast<int>(conditions.size());
    // Conditions from `tested` on were met in earlier calls and are not asked again. A count of 0
    // starts over with the whole list.
    const auto tested = conditions.begin() + (*pending <= 0 ? size : std::min(*pending, size));
    // With A, B, C, D and a count of 0, if B and D hold the order becomes A, C, B, D and the count
    // 2. The stable partition keeps the waiting ones in order.
    const auto held =
        std::stable_partition(conditions.begin(), tested, [](const auto& each) { return !each.checkCondition(); });
    *pending = static_cast<int>(held - conditions.begin());
    // Moves the newly met ones behind those met earlier: if A holds next, C, A, B, D becomes C, B,
    // D, A with a count of 1.
    std::rotate(held, tested, conditions.end());
    return *pending == 0;
}
