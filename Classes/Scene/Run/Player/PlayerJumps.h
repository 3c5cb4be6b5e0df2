#pragma once

#include "Scene/Run/RunSystem.h"
#include "engine/core/Geometry.h"

#include <string>

/// The player's two jumps. She may take the first a little before she lands or after she has left a ledge; after the
/// second she has one attack in the air.
class PlayerJumps : public RunSystem {
public:
    using RunSystem::RunSystem;

    /// Each gives false only when both jumps are spent.
    bool ourBossTouchJump();
    bool ourBossJump(bool byTouch);

    /// Whether she is too deep in a pit for any jump to save her.
    bool outOfDoubleJumpMargin() const;

    int getJumpCount() const;
    void setJumpCount(int count);
    /// True once after each double jump.
    bool spendAirAttack();

    // What her motion reports.
    void reachApex() const;
    void touchDown(engine::Point feet) const;
    void endJump();

    void ourBossResetJumpCount();
    void ourBossResetAttackAndJump();
    /// Has her run on the ground where she is.
    void resetOurBossPosition();

private:
    void takeOff() const;
    void takeOffAgain() const;
    void endTreadStreak() const;

    std::string m_jumpCount; ///< Scrambled: endless jumps would be worth cheating for.
    bool m_isAirAttackUsed = false;
};
