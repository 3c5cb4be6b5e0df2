/*
 * Builds a Stage from its section of the configuration and works out which substage is due after
 * any number of passed ones. Stage::read gives each "Part" a distance condition and a Substage
 * under the same index, so the two lists run in parallel. Conditions about the run are made
 * without a target and hold until one is set, because stages are read before a run exists. The
 * count of passed substages may grow past the list; substageAt folds it back into the repeated
 * tail.
 */
#include "Stage/Stage.h"

#include "Base/Config/Dict.h"
#include "Stage/ConfigList.h"
#include "Stage/StageLogic.h"

#include <algorithm>

namespace {

namespace dict = ov::nodeutil::dict;
using Section = const engine::Dictionary*;

Substage readSubstage(Section part) {
    Substage substage;
    // Bosses and minions share this path: a boss is always Unique with weight 0, while a minion
    // brings its type and weight from its section.
    const auto add = [&substage](Section unit, UnitType type, float weight) {
        substage.addMinion(false, Team(dict::intForKey(unit, "Team")), dict::boolForKey(unit, "Is Hero"),
                           dict::intForKey(unit, "Index"), type, weight);
    };
    for (Section boss : sectionsOf(dict::arrayForKey(part, "Boss")))
        add(boss, UnitType::Unique, 0);
    for (Section minion : sectionsOf(dict::arrayForKey(part, "Minion")))
        add(minion, UnitType(dict::int0ForKey(minion, "Unit Type")), dict::float1ForKey(minion, "Appear Weight"));
    return substage;
}

} // namespace

Stage Stage::read(Section section, float substageLength) {
    Stage stage;
    for (int i = 0; i < dict::countForKey(section, "Map Index"); ++i)
        stage.mapIndices.push_back(dict::int0ForKey(section, "Map Index[%d]", i));
    if (const int music = dict::int0ForKey(section, "musicIndex"); music != 0)
        stage.musicIndex = music;
    stage.specialPhaseType = dict::int0ForKey(section, "specialPhaseType");
    stage.specialPhaseRate = dict::int0ForKey(section, "specialPhaseRate");
    // At least 1, so that the last substage can repeat when the configuration asks for none.
    stage.repetitiveSubstages = std::max(1, dict::intForKey(section, "numRepetitiveSubstages"));
    for (Section part : sectionsOf(dict::arrayForKey(section, "Part"))) {
        // The condition goes first, while substageCount() is still the index that the new substage
        // is about to get. After addSubstage the same call would name the next one.
        stage.setStageCondition(SubstageConditionType::DistanceInSubstage, substageLength, stage.substageCount());
        stage.addSubstage(readSubstage(part));
    }
    return stage;
}

std::optional<StageCondition> Stage::stageConditionWithType(SubstageConditionType type, float value) {
    using enum SubstageConditionType;
    // The null target is what StageLogic::setCondtionTarget later looks for when it binds the
    // conditions to a run.
    const auto reaches = [value](float (StageHost::*figure)()) {
        return StageCondition::stageConditionFloatWithTarget(nullptr, figure, value, ComparisonType::GreaterOrEqual,
                                                             false);
    };
    // The value loses its fraction here, so 9.9 asks for a count of 9.
    const auto counts = [count = static_cast<int>(value)](int (StageHost::*figure)()) {
        return StageCondition::stageConditionIntWithTarget(nullptr, figure, count, ComparisonType::GreaterOrEqual,
                                                           false);
    };
    switch (type) {
    case DistanceInSubstage: return reaches(&StageHost::ourBossDistanceInSubstage);
    case Position: return reaches(&StageHost::ourBossPosition);
    case GoldEarned: return counts(&StageHost::getGoldEarned);
    case EnemiesKilled: return counts(&StageHost::getNEnemyKilledTotal);
    case EnemiesKilledInSubstage: return counts(&StageHost::getNEnemyKilledSubStage);
    case NoMoreUniqueEnemy:
        return StageCondition::stageConditionCustomWithTarget(nullptr, &StageHost::isNoMoreUniqueEnemy, false);
    case SubstagesLeft:
        // This one asks StageLogic and not the run, so it has its target from the start and is
        // passed over when targets are swapped from null to a run.
        return StageCondition::stageConditionIntWithTarget(StageLogic::sharedStageLogic(),
                                                           &StageLogic::getNSubstagesLeft, static_cast<int>(value),
                                                           ComparisonType::LessOrEqual, false);
    }
    // Reached by a number cast to the enum that matches none of its names.
    return std::nullopt;
}

void Stage::addCondition(StageCondition condition, int substageIndex) {
    if (substageIndex < 0)
        return;
    // Growing the list gives the substages in between empty condition lists, and an empty list
    // counts as fulfilled.
    if (substageIndex >= std::ssize(conditions))
        conditions.resize(substageIndex + 1);
    conditions[substageIndex].push_back(std::move(condition));
}

// The result tells whether the type is known; a negative index is ignored by addCondition without
// changing it.
bool Stage::setStageCondition(SubstageConditionType type, float value, int substageIndex) {
    auto condition = stageConditionWithType(type, value);
    if (condition)
        addCondition(std::move(*condition), substageIndex);
    return condition.has_value();
}

void Stage::addNSubstageLeftCondition(int count, int substageIndex) {
    setStageCondition(SubstageConditionType::SubstagesLeft, static_cast<float>(count), substageIndex);
}

int Stage::substageAt(int passed) const {
    if (passed < substageCount())
        return passed;
    // With 5 substages of which 2 repeat, firstRepeated is 3: passed 5 gives 3 + 2 % 2 = 3, passed
    // 6 gives 4, and passed 7 gives 3 again. The minimum keeps firstRepeated from going below 0.
    const int cycle = std::min(repetitiveSubstages, substageCount());
    const int firstRepeated = substageCount() - cycle;
    return firstRepeated + (passed - firstRepeated) % cycle;
}
