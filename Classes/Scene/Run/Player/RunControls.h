#pragma once

#include "BattleUI/BattleUITypes.h"
#include "Scene/Run/RunSystem.h"
#include "engine/core/Geometry.h"

/// The player's fingers. One half of the screen jumps and the other attacks, wherever the buttons are drawn; a touch
/// acts at once, not at the next frame.
class RunControls : public RunSystem {
public:
    using RunSystem::RunSystem;

    void setReversed(bool reversed);

    bool isOnOptionButton(engine::Point touch) const;
    /// Attack or Jump.
    UIButtonType skillAt(engine::Point touch) const;
    bool canPlayerAct() const;

    void press(engine::Point touch) const;
    void release(engine::Point touch) const;

private:
    bool m_isReversed = false;
};
