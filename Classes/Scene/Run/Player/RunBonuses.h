#pragma once

#include "Scene/Run/Player/RunStats.h"
#include "Scene/Run/RunSystem.h"

/// Turns what the player chose and bought before the run into the numbers that the other systems read: her stats, her
/// attack power, and the factors for gems, items and coins. It also uses up the store items that act at the start.
class RunBonuses : public RunSystem {
public:
    using RunSystem::RunSystem;

    const RunStats& stats() const { return m_state.stats; }
    /// The vehicle's stats while she rides it; neutral ones on foot.
    const VehicleStats& ridden() const;

    float getAttackPower() const { return m_state.attackPower; }
    int getMaxCombo() const { return m_state.maxCombo; }
    float getGemFactor() const { return m_state.gemFactor; }
    float getItemFactor() const { return m_state.itemFactor; }
    float getLongCoinFactor() const { return m_state.longCoinFactor; }
    /// The chance that a miss does not break the combo.
    float getComboMissRate() const { return m_state.comboMissRate; }

    // In the order of a run's start.
    void applyDifficulty();
    void applyLoadout();
    void applyMaxCombo();
    void applyAtStartOfPlay();

    /// For a run that uses no store item.
    void setMaxCombo(int count, int countWithoutItem);
    /// The vehicle has just been lost.
    void dismount();
    /// Takes one from her purse, and counts its use. False when she has none.
    bool useStoreItem(StoreItem item) const;

    void reset() { m_state = {}; }

private:
    struct State {
        RunStats stats;
        float attackPower = 0;
        int maxCombo = SkinStats::kDefaultMaxCombo;
        float gemFactor = 1;
        float itemFactor = 1;
        float longCoinFactor = 1;
        float comboMissRate = 0;
    };

    void updateAttackPower();
    /// Gives the metres of flight that it grants.
    int applyGoddessBless();
    void launchInitialFlight(int blessedMetres) const;

    State m_state;
};
