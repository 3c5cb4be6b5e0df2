#pragma once

#include "BattleUI/BattleUITypes.h"
#include "Scene/Run/RunSystem.h"
#include "engine/actions/Action.h"

#include <optional>

/// The two rescues from the shop: the emergency jump, a third jump that some skins grow back, and the emergency
/// ejection, which shoots a rider out of a pit at the cost of her vehicle. Each is paid for only when it is used.
class Rescues : public RunSystem {
public:
    using RunSystem::RunSystem;

    /// Takes along what the player owns.
    void equip();

    bool hasEmergencyJump() const { return m_state.hasJump; }
    /// Buys back the second jump if it can, and jumps.
    bool runEmergencyJump();
    void regenerateEmergencyJump();
    /// A tap that was meant for a flight or an ejection must not waste it.
    void suspendEmergencyJump();
    void suspendEmergencyJumpBriefly();
    void setEmergencyJumpEnabled() { m_state.isJumpEnabled = true; }

    bool hasEmergencyEjection() const { return m_state.hasEjection; }
    bool isEjecting() const { return m_state.isEjecting; }
    void runEmergencyEjection();
    void endEmergencyEjection();

    void reset() { m_state = {}; }

private:
    struct State {
        bool hasJump = false;
        bool isJumpEnabled = true;
        engine::WeakRef<engine::Action> jumpEnabler;
        std::optional<float> jumpUsedAt; ///< The stage time, when it will grow back.
        bool hasEjection = false;
        bool isEjecting = false;
    };

    void setHasJump(bool hasJump, ItemMessage message);

    State m_state;
};
