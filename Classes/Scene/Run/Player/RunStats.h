#pragma once

#include "OVClasses/UnitTypes.h"
#include "OVClasses/Units/SkinStats.h"
#include "OVClasses/Units/VehicleStats.h"

#include <optional>
#include <string_view>

/// The bonuses that hold for a whole run: the skin's, plus what skin and vehicle earn together. A skin that is good
/// with vehicles, or that makes a set with this one, draws more from the vehicle's core stat, and keeps that gain even
/// when the vehicle is lost; other sets raise the skin's own stats instead.
struct RunStats : SkinStats {
    static RunStats onFoot(const SkinStats& skin, const VehicleStats& vehicle);
    static RunStats riding(const SkinStats& skin, const VehicleStats& vehicle, int vehicleType,
                           std::string_view coreStat);

    /// Nothing for a team that cannot be played.
    std::optional<float> attackPowerOnFoot(Team team, int level) const;
    float attackPowerRiding(const VehicleStats& vehicle) const;

    float hyperFlightRate = 1;
    float powerUpRate = 1;
    float princePowerUpRate = 0;
    float princeMagnetRate = 0;
    int baseCombo = 0;
    int attackCount = 0;
    int maxComboBonus = 0;
    int treadGems = 0;

    float vehicleSpeed = 1;
    float vehicleGoldBonus = 0;
    float vehicleScoreBonus = 0;
};
