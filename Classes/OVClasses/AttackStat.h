#pragma once

#include "OVClasses/UnitTypes.h"
#include "engine/core/Geometry.h"

#include <string>
#include <string_view>

/// How an attack travels, and from when on it can hit. The numbers are those of the configuration.
enum class AttackMovementType {
    None = 0,
    Straight = 1,
    StraightHitAtEnd = 2,
    Lob = 3,
    Drop = 4,
    Arc = 5,
    Boomerang = 6,
    InPlace = 7,
    Dive = 8,
    StraightAndLinger = 9,
    ToTargetPoint = 10,
    Aura = 11,
    /// Its hit box spreads to both sides as it goes.
    Spreading = 12,
    Still = 13,
    Harmless = 14,
};

/// The numbers of one attack of a unit. How it looks and sounds belongs to its kind, "Attack[typeId]".
struct AttackStat {
    static constexpr int kUnlimited = -1;
    static constexpr float kMinProjectileSpeed = 0.01f;

    static AttackStat attackStatWithKeyPathPrefix(std::string_view prefix);

    AttackStat() = default;
    explicit AttackStat(int typeId) : typeId(typeId) {}

    int typeId = -1;
    /// A second kind that is drawn over this one; negative for none.
    int overlayAttackType = -1;
    std::string name;
    bool isNameShown = false;

    AttackMovementType movementType = AttackMovementType::None;
    /// Such an attack is drawn as a child of its attacker, in her coordinates.
    bool goWithAttacker = false;
    bool isTargetingMaxDistance = false;
    float maxDistance = 0;
    float projectileSpeed = kMinProjectileSpeed; ///< Points a second.

    float coolTime = 0;
    float startDelay = 0;
    float finishDuration = 0;

    /// The hit box, from the lower left corner of the kind's sprite.
    engine::Rect effectiveRect;
    /// How many units it can hit.
    int effectCount = 1;
    int requiredLevel = -1;

    engine::Point startOffset;
    engine::Point moveOffset;
    engine::Point finishOffset;
    engine::Point contactOffset;

    int fightAnimType = -1;
    int fightAnimSoundId = -1;
    AuxEffect auxEffect = AuxEffect::None;
};
