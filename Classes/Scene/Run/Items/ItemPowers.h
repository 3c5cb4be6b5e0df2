#pragma once

#include "OVClasses/InGameItem.h"
#include "Scene/Run/RunSystem.h"

/// What items do for the player who takes them. Magnets and power-ups each run for their own time, so that several of
/// a kind overlap; some skins get one power along with another.
class ItemPowers : public RunSystem {
public:
    static constexpr int kGoldPerGem = 10;

    using RunSystem::RunSystem;

    void takeInGameItem(InGameItemType type);

    int getMagnetCount() const { return m_state.magnets; }
    void runMagnet(bool permanent);
    void endMagnet();

    bool isPoweredUp() const { return m_state.powerUps > 0; }
    void runAttackPowerUp();
    void endAttackPowerUp();

    /// Opens the present of an overtaken friend.
    void runPresent() const;

    void reset() { m_state = {}; }

private:
    struct State {
        int magnets = 0;
        int powerUps = 0;
        bool hasPermanentMagnet = false;
    };

    void takeGold(int amount) const;
    void takeMagnet();
    void takePowerUp();
    void takeWings();

    State m_state;
};
