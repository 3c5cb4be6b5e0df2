#pragma once

#include "Stage/StageCondition.h"
#include "Stage/Substage.h"
#include "engine/core/Dictionary.h"

#include <optional>

/// What a stage can wait for. Each holds once the run's figure has reached the given value.
enum class SubstageConditionType {
    DistanceInSubstage = 0,
    Position = 6,
    GoldEarned = 10,
    EnemiesKilled = 11,
    SubstagesLeft = 12, ///< This one holds at or below the value.
    EnemiesKilledInSubstage = 19,
    NoMoreUniqueEnemy = 20,
};

/// One endless level: substages that are played in order, the last few of them over and over, on one of its maps.
struct Stage {
    using Conditions = std::vector<StageCondition>;

    /// From one entry of "Infinite Stage.Stage". Each substage ends after `substageLength` points.
    static Stage read(const engine::Dictionary* section, float substageLength);

    /// Nothing for a type that is unknown.
    static std::optional<StageCondition> stageConditionWithType(SubstageConditionType type, float value);

    void addSubstage(Substage substage) { substages.push_back(std::move(substage)); }
    void addCondition(StageCondition condition, int substageIndex);
    bool setStageCondition(SubstageConditionType type, float value, int substageIndex);
    void addNSubstageLeftCondition(int count, int substageIndex);

    int substageCount() const { return static_cast<int>(substages.size()); }

    /// Which substage is played after `passed` others. The stage must have one.
    int substageAt(int passed) const;

    std::vector<Substage> substages;
    /// By substage: all must hold for it to end.
    std::vector<Conditions> conditions;
    std::vector<int> mapIndices;
    int specialPhaseType = 0;
    int specialPhaseRate = 0;
    int repetitiveSubstages = 1;
    int musicIndex = 2;
};
