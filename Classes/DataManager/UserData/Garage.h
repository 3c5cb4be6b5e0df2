#pragma once

#include "DataManager/UserData/PlayerStore.h"
#include "DataManager/UserData/VehicleStat.h"

#include <cstdint>

/// The player's vehicles, by slot, with their perks, and the one egg that may be breeding. Slots are handed out by
/// the server and may have gaps; -1 stands for no slot and no type.
class Garage {
public:
    explicit Garage(PlayerStore& store) : m_store(store) {}

    /// The vehicle chosen for the next run; -1 on foot, and when the chosen slot is empty by now.
    int vehicleIndex() const;
    void setVehicleIndex(int slot);

    int getMaxVehicleIndex() const;
    void setMaxVehicleIndex(int slot);

    int getVehicleType(int slot) const { return getField(slot, "type", -1); }
    void setVehicleType(int slot, int type) { setField(slot, "type", type); }
    int getVehicleRank(int slot) const { return getField(slot, "rank", 0); }
    void setVehicleRank(int slot, int rank) { setField(slot, "rank", rank); }
    int getVehicleLevel(int slot) const { return getField(slot, "level", 1); }
    void setVehicleLevel(int slot, int level) { setField(slot, "level", level); }
    void addVehicleLevel(int slot, int levels) { setVehicleLevel(slot, getVehicleLevel(slot) + levels); }
    int getVehicleExp(int slot) const { return getField(slot, "exp", 0); }
    void setVehicleExp(int slot, int exp) { setField(slot, "exp", exp); }
    void addVehicleExp(int slot, int exp) { setVehicleExp(slot, getVehicleExp(slot) + exp); }

    /// When the vehicle reached this device, in UTC seconds; 0 when unknown. The garage marks recent ones as new.
    std::int64_t getVehicleCreatedAt(int slot) const;
    void markVehicleCreated(int slot, int secondsAgo = 0);
    void forgetVehicleCreated(int slot);

    void deleteVehicle(int slot);

    float getVehicleStat(int slot, VehicleStat stat) const;
    void setVehicleStat(int slot, VehicleStat stat, float value);

    float getVehicleSpeed(int slot) const { return getVehicleStat(slot, Stat::Speed); }
    float getVehiclePower(int slot) const { return getVehicleStat(slot, Stat::Power); }
    float getVehiclePowerUpRate(int slot) const { return getVehicleStat(slot, Stat::PowerUpRate); }
    float getVehicleHyperFlightRate(int slot) const { return getVehicleStat(slot, Stat::HyperFlightRate); }
    float getVehicleGoldBonus(int slot) const { return getVehicleStat(slot, Stat::GoldBonus); }
    float getVehicleScoreBonus(int slot) const { return getVehicleStat(slot, Stat::ScoreBonus); }
    float getVehicleMagnetBonus(int slot) const { return getVehicleStat(slot, Stat::MagnetBonus); }
    float getVehiclePowerUpBonus(int slot) const { return getVehicleStat(slot, Stat::PowerUpBonus); }
    float getVehicleHyperFlightBonus(int slot) const { return getVehicleStat(slot, Stat::HyperFlightBonus); }
    float getVehiclePhoenixProtectRate(int slot) const { return getVehicleStat(slot, Stat::PhoenixProtectRate); }
    float getVehicleComboMissProtectRate(int slot) const { return getVehicleStat(slot, Stat::ComboMissProtectRate); }
    float getVehicleCollisionProtectValue(int slot) const { return getVehicleStat(slot, Stat::CollisionProtectValue); }
    float getVehicleBaseComboValue(int slot) const { return getVehicleStat(slot, Stat::BaseComboValue); }
    float getVehicleAttackCountValue(int slot) const { return getVehicleStat(slot, Stat::AttackCountValue); }
    float getVehiclePrinceTimeBonus(int slot) const { return getVehicleStat(slot, Stat::PrinceTimeBonus); }
    float getVehicleGemRateBonus(int slot) const { return getVehicleStat(slot, Stat::GemRateBonus); }
    float getVehiclePrincePowerUpRate(int slot) const { return getVehicleStat(slot, Stat::PrincePowerUpRate); }
    float getVehiclePrinceMagnetRate(int slot) const { return getVehicleStat(slot, Stat::PrinceMagnetRate); }
    float getVehicleMaxComboBonusValue(int slot) const { return getVehicleStat(slot, Stat::MaxComboBonusValue); }
    float getVehicleTreadGemValue(int slot) const { return getVehicleStat(slot, Stat::TreadGemValue); }

    void setVehicleSpeed(int slot, float v) { setVehicleStat(slot, Stat::Speed, v); }
    void setVehiclePower(int slot, float v) { setVehicleStat(slot, Stat::Power, v); }
    void setVehiclePowerUpRate(int slot, float v) { setVehicleStat(slot, Stat::PowerUpRate, v); }
    void setVehicleHyperFlightRate(int slot, float v) { setVehicleStat(slot, Stat::HyperFlightRate, v); }
    void setVehicleGoldBonus(int slot, float v) { setVehicleStat(slot, Stat::GoldBonus, v); }
    void setVehicleScoreBonus(int slot, float v) { setVehicleStat(slot, Stat::ScoreBonus, v); }
    void setVehicleMagnetBonus(int slot, float v) { setVehicleStat(slot, Stat::MagnetBonus, v); }
    void setVehiclePowerUpBonus(int slot, float v) { setVehicleStat(slot, Stat::PowerUpBonus, v); }
    void setVehicleHyperFlightBonus(int slot, float v) { setVehicleStat(slot, Stat::HyperFlightBonus, v); }
    void setVehiclePhoenixProtectRate(int slot, float v) { setVehicleStat(slot, Stat::PhoenixProtectRate, v); }
    void setVehicleComboMissProtectRate(int slot, float v) { setVehicleStat(slot, Stat::ComboMissProtectRate, v); }
    void setVehicleCollisionProtectValue(int slot, float v) { setVehicleStat(slot, Stat::CollisionProtectValue, v); }
    void setVehicleBaseComboValue(int slot, float v) { setVehicleStat(slot, Stat::BaseComboValue, v); }
    void setVehicleAttackCountValue(int slot, float v) { setVehicleStat(slot, Stat::AttackCountValue, v); }
    void setVehiclePrinceTimeBonus(int slot, float v) { setVehicleStat(slot, Stat::PrinceTimeBonus, v); }
    void setVehicleGemRateBonus(int slot, float v) { setVehicleStat(slot, Stat::GemRateBonus, v); }
    void setVehiclePrincePowerUpRate(int slot, float v) { setVehicleStat(slot, Stat::PrincePowerUpRate, v); }
    void setVehiclePrinceMagnetRate(int slot, float v) { setVehicleStat(slot, Stat::PrinceMagnetRate, v); }
    void setVehicleMaxComboBonusValue(int slot, float v) { setVehicleStat(slot, Stat::MaxComboBonusValue, v); }
    void setVehicleTreadGemValue(int slot, float v) { setVehicleStat(slot, Stat::TreadGemValue, v); }

    // Perks that the run uses as counts; 0 without the perk.
    int getVehicleTreadGem(int slot) const { return countByRank(slot, Stat::TreadGemValue, 2); }
    int getVehicleMaxComboBonus(int slot) const { return countByRank(slot, Stat::MaxComboBonusValue, 2); }
    int getVehicleCollisionProtectCount(int slot) const { return countByRank(slot, Stat::CollisionProtectValue, 1); }
    int getVehicleAttackCount(int slot) const;
    int getVehicleBaseComboCount(int slot) const;

    // The egg that is breeding now; each is -1 when there is none.
    int breedingVehicleIndex() const;
    int breedingTotalSec() const;
    int breedingRemainingSec() const;

    int getBreedVehicleIndex() const;
    int getBreedVehicleIndexParent1() const;
    int getBreedVehicleIndexParent2() const;
    void setBreedVehicleIndex(int slot);
    void setBreedVehicleIndexParent1(int slot);
    void setBreedVehicleIndexParent2(int slot);
    void setBreedTotalSec(int seconds);
    void setBreedStartedAt(std::string_view utcSeconds);
    void setBreedBornAt(std::string_view utcSeconds);
    void resetBreedBornAt();
    void endBreeding();

private:
    using Stat = VehicleStat;

    int getField(int slot, std::string_view field, int fallback) const;
    void setField(int slot, std::string_view field, int value);
    int countByRank(int slot, Stat stat, int countAtRank0) const;
    bool isBorn() const;

    PlayerStore& m_store;
};
