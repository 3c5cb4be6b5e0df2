#pragma once

#include "Stage/MinionAppearance.h"

/// The run as the stage model sees it: it spawns what the model asks for, and answers what the model's conditions ask.
class StageHost {
public:
    virtual ~StageHost() = default;

    virtual void addMinion(const MinionAppearance& appearance) = 0;

    /// A new substage has begun.
    virtual void resetValueForSubstage() = 0;

    virtual float ourBossPosition() = 0;
    virtual float ourBossDistanceInSubstage() = 0;
    virtual int getGoldEarned() = 0;
    virtual int getNEnemyKilledTotal() = 0;
    virtual int getNEnemyKilledSubStage() = 0;

    /// Whether one is alive now; a substage does not end before it is beaten.
    virtual bool hasLiveUniqueEnemy() = 0;
    /// True once, after the last of the unique enemies that were met is gone.
    virtual bool isNoMoreUniqueEnemy() = 0;
};
