#pragma once

#include "DataManager/GameTypes.h"
#include "DataManager/UserData/PlayerStore.h"

#include <cstdint>

/// What the player can spend: gold, gems, egg points, the shop's consumables and the hammers that runs cost.
/// Hammers grow back with time, so reading them may change the store.
class Purse {
public:
    /// Hammers grow back up to this stock; bought and received ones may exceed it.
    static constexpr int kFullHammerStock = 6;
    static constexpr int kSecondsPerHammer = 360;
    static constexpr std::string_view kHammerNumberKey = "i.hammerNumber";
    static constexpr std::string_view kHammerPeriodStartKey = "s.hammerNumber.updatedAt";

    explicit Purse(PlayerStore& store) : m_store(store) {}

    int gold() const { return m_store.getAccountInteger("i.gold"); }
    void setGold(int gold);
    void addGold(int amount) { setGold(gold() + amount); }
    void substractGold(int amount) { setGold(gold() - amount); }

    int gemNumber() const { return m_store.getAccountInteger("i.gemNumber"); }
    void setGemNumber(int gems);
    void addGemNumber(int amount) { setGemNumber(gemNumber() + amount); }
    void substractGemNumber(int amount) { setGemNumber(gemNumber() - amount); }

    int getEggPoint() const { return m_store.getIntegerForKey("i.eggPoint"); }
    void setEggPoint(int points);

    int getMapSelectNumber() const { return m_store.getAccountInteger("i.mapSel"); }
    void setMapSelectNumber(int number) { m_store.setAccountInteger("i.mapSel", number); }

    int getItemNumber(StoreItem item) const;
    void setItemNumber(StoreItem item, int number);
    int getGoddessBlessNumber() const { return getItemNumber(StoreItem::GoddessBless); }
    int getEmergencyJumpNumber() const { return getItemNumber(StoreItem::EmergencyJump); }
    int getMaxComboItemNumber() const { return getItemNumber(StoreItem::MaxCombo); }
    int getPhoenixProtectNumber() const { return getItemNumber(StoreItem::PhoenixProtect); }
    int getEmergencyEjectionNumber() const { return getItemNumber(StoreItem::EmergencyEjection); }
    void setGoddessBlessNumber(int number) { setItemNumber(StoreItem::GoddessBless, number); }
    void setEmergencyJumpNumber(int number) { setItemNumber(StoreItem::EmergencyJump, number); }
    void setMaxComboItemNumber(int number) { setItemNumber(StoreItem::MaxCombo, number); }
    void setPhoenixProtectNumber(int number) { setItemNumber(StoreItem::PhoenixProtect, number); }
    void setEmergencyEjectionNumber(int number) { setItemNumber(StoreItem::EmergencyEjection, number); }

    int hammerNumber();
    /// Also restarts the period.
    void setHammerNumber(int hammers);
    void addHammerNumber(int amount);
    void autoIncreaseHammerNumber();
    /// -1 while the stock is full.
    int remainingSecondsForAutoIncreasingHammerNumber();

    /// The stored count and period start as a new dictionary, and back.
    engine::Dictionary* getHammers() const;
    void setHammers(const engine::Dictionary* hammers);

private:
    void storeHammers(int hammers, std::int64_t periodStart);
    std::int64_t hammerPeriodStart() const;

    PlayerStore& m_store;
};
