#pragma once

#include <array>
#include <string_view>

/// The perks that a vehicle can have.
enum class VehicleStat {
    Speed,
    Power,
    PowerUpRate,
    HyperFlightRate,
    GoldBonus,
    ScoreBonus,
    MagnetBonus,
    PowerUpBonus,
    HyperFlightBonus,
    PhoenixProtectRate,
    ComboMissProtectRate,
    CollisionProtectValue,
    BaseComboValue,
    AttackCountValue,
    PrinceTimeBonus,
    GemRateBonus,
    PrincePowerUpRate,
    PrinceMagnetRate,
    MaxComboBonusValue,
    TreadGemValue,
};

struct VehicleStatInfo {
    VehicleStat stat;
    /// Ends the stat's key in the store ("f.vehicle3.speed") and in a reply ("vehicle_speed").
    std::string_view suffix;
    /// The value of a vehicle without the perk.
    float neutral;
};

/// In the order of the enumeration.
inline constexpr auto kVehicleStats = std::to_array<VehicleStatInfo>({
    {VehicleStat::Speed, "speed", 1},
    {VehicleStat::Power, "power", 1},
    {VehicleStat::PowerUpRate, "poweruprate", 1},
    {VehicleStat::HyperFlightRate, "hyperrate", 1},
    {VehicleStat::GoldBonus, "gold", 0},
    {VehicleStat::ScoreBonus, "score", 0},
    {VehicleStat::MagnetBonus, "magnet", 0},
    {VehicleStat::PowerUpBonus, "powerup", 0},
    {VehicleStat::HyperFlightBonus, "hyper", 0},
    {VehicleStat::PhoenixProtectRate, "phoenix", 0},
    {VehicleStat::ComboMissProtectRate, "combo", 0},
    {VehicleStat::CollisionProtectValue, "collision", 0},
    {VehicleStat::BaseComboValue, "basecombo", 0},
    {VehicleStat::AttackCountValue, "attackcount", 0},
    {VehicleStat::PrinceTimeBonus, "prince", 0},
    {VehicleStat::GemRateBonus, "gem", 0},
    {VehicleStat::PrincePowerUpRate, "princepoweruprate", 0},
    {VehicleStat::PrinceMagnetRate, "princemagnetrate", 0},
    {VehicleStat::MaxComboBonusValue, "maxcombobonus", 0},
    {VehicleStat::TreadGemValue, "treadgem", 0},
});
