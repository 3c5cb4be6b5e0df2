/*
 * Works out the stats that a skin and a vehicle give together, and the attack power that follows
 * from them. Both factories start from a copy of the skin's stats; riding then applies at most one
 * of two gains, a share of the vehicle's core stat or a raise of the skin's own stats. The power
 * formulas read the finished result, so they reflect whichever gain was applied.
 */
#include "Scene/Run/Player/RunStats.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kSetWeight = 0.5f;
constexpr float kSetRaise = 1.5f;

/// A core stat that passes on a share of what the vehicle has above the neutral value.
struct WeightedCoreStat {
    // Must match the coreStat text of the vehicle's configuration exactly; a name found in neither
    // table, and other than baseCombo, adds nothing.
    std::string_view name;
    float RunStats::*stat;
    float VehicleStats::*source;
    // What the vehicle has when it gives no advantage: 0 for a bonus, 1 for a factor. Without
    // subtracting it, a factor of 1 would already count as a gain.
    float neutral = 0;
};
constexpr WeightedCoreStat kWeightedCoreStats[] = {
    {"powerUpBonus", &RunStats::powerUpBonus, &VehicleStats::powerUpBonus},
    {"speed", &RunStats::vehicleSpeed, &VehicleStats::speed, 1},
    {"goldBonus", &RunStats::vehicleGoldBonus, &VehicleStats::goldBonus},
    {"scoreBonus", &RunStats::vehicleScoreBonus, &VehicleStats::scoreBonus},
    {"magnetBonus", &RunStats::magnetBonus, &VehicleStats::magnetBonus},
    {"power", &RunStats::power, &VehicleStats::power, 1},
    {"hyperFlightBonus", &RunStats::hyperFlightBonus, &VehicleStats::hyperFlightBonus},
    {"phoenixProtectRate", &RunStats::phoenixProtectRate, &VehicleStats::phoenixProtectRate},
    {"comboMissProtectRate", &RunStats::comboMissProtectRate, &VehicleStats::comboMissProtectRate},
    {"princeTimeBonus", &RunStats::princeTimeBonus, &VehicleStats::princeTimeBonus},
    {"gemRateBonus", &RunStats::gemRateBonus, &VehicleStats::gemRateBonus},
    {"hyperFlightRate", &RunStats::hyperFlightRate, &VehicleStats::hyperFlightRate, 1},
    {"powerUpRate", &RunStats::powerUpRate, &VehicleStats::powerUpRate, 1},
    {"princePowerUpRate", &RunStats::princePowerUpRate, &VehicleStats::princePowerUpRate},
    {"princeMagnetRate", &RunStats::princeMagnetRate, &VehicleStats::princeMagnetRate},
};

/// A core stat that is a count: it gives a fixed extra when the vehicle has any.
struct CountedCoreStat {
    std::string_view name;
    int RunStats::*stat;
    int VehicleStats::*source;
    // Added whole whatever the weight, since half a protection or half a gem would mean nothing in
    // an int.
    int extra;
};
constexpr CountedCoreStat kCountedCoreStats[] = {
    {"collisionProtectCount", &RunStats::collisionProtectCount, &VehicleStats::collisionProtectCount, 1},
    {"attackCount", &RunStats::attackCount, &VehicleStats::attackCount, 1},
    {"maxComboBonus", &RunStats::maxComboBonus, &VehicleStats::maxComboBonus, 2},
    {"treadGem", &RunStats::treadGems, &VehicleStats::treadGem, 2},
};

void addCoreStat(RunStats& stats, const VehicleStats& vehicle, std::string_view name, float weight) {
    for (const WeightedCoreStat& core : kWeightedCoreStats)
        if (core.name == name)
            stats.*core.stat += weight * (vehicle.*core.source - core.neutral);
    for (const CountedCoreStat& core : kCountedCoreStats)
        if (core.name == name && vehicle.*core.source >= 1)
            stats.*core.stat += core.extra;
    // Kept out of the tables because this count does scale with the weight. The cast drops the
    // fraction: 5 at weight 0.5 adds 2.
    if (name == "baseCombo")
        stats.baseCombo += static_cast<int>(weight * static_cast<float>(vehicle.baseComboCount));
}

// The three groups need different arithmetic because their neutral values differ. A bonus grows
// from 0 and a factor from 1, so 0.2 becomes 0.3 and 1.2 becomes 1.3, while neutral values stay as
// they are. Counts lose their fraction: 3 becomes 4, and 1 stays 1.
void raiseForSet(RunStats& s) {
    for (float* bonus :
         {&s.scoreBonus, &s.goldBonus, &s.paceKeeping, &s.magnetBonus, &s.powerUpBonus, &s.hyperFlightBonus,
          &s.phoenixProtectRate, &s.comboMissProtectRate, &s.treadCriticalRate, &s.gemRateBonus, &s.princeTimeBonus})
        *bonus *= kSetRaise;
    for (float* factor : {&s.power, &s.doublePower, &s.hyperFlightRate, &s.powerUpRate, &s.itemRate, &s.criticalPower,
                          &s.bossGemFactor})
        *factor = (*factor - 1) * kSetRaise + 1;
    for (int* count : {&s.baseCombo, &s.attackCount, &s.initialGold, &s.initialFlight})
        *count = static_cast<int>(static_cast<float>(*count) * kSetRaise);
    // Scaling by 1.5 would leave a single protection at 1, so a skin that has any gets one more
    // instead.
    if (s.collisionProtectCount >= 1)
        ++s.collisionProtectCount;
}

// The result points into the skin, so it is valid no longer than the skin is.
const SkinStats::Set* findSet(const SkinStats& skin, int vehicleType) {
    const auto set = std::ranges::find(skin.sets, vehicleType, &SkinStats::Set::vehicleType);
    // A negative type in the first slot means that the skin has no sets. A negative vehicle type
    // is refused too, or it could match such an empty slot.
    return skin.sets.front().vehicleType >= 0 && vehicleType >= 0 && set != skin.sets.end() ? &*set : nullptr;
}

/// A heroine's power grows with the square of her level, and by fixed leaps over the last levels.
struct PowerCurve {
    Team team;
    float growth;
    float base;
    // The power for levels 31 to 35, replacing the curve instead of adding to it.
    std::array<float, 5> masterLevels;
};
constexpr int kLastCurveLevel = 30;
constexpr PowerCurve kPowerCurves[] = {
    {Team::First, 5, 15, {5500, 7000, 9000, 11500, 14500}},
    {Team::Second, 10, 40, {11000, 14000, 18000, 23000, 30000}},
    {Team::Third, 6.5f, 33.5f, {7500, 10000, 13000, 16500, 20500}},
    {Team::Fourth, 6.5f, 33.5f, {7500, 10000, 13000, 16500, 20500}},
};

constexpr int kTopVehicleLevel = 15;
constexpr float kTopVehiclePower = 8480;

} // namespace

RunStats RunStats::onFoot(const SkinStats& skin, const VehicleStats& vehicle) {
    RunStats stats{skin};
    // Taken over on foot as well; riding builds on this, so a speed share from the core stat is
    // added to the vehicle's own speed.
    stats.vehicleSpeed = vehicle.speed;
    stats.vehicleGoldBonus = vehicle.goldBonus;
    stats.vehicleScoreBonus = vehicle.scoreBonus;
    return stats;
}

RunStats RunStats::riding(const SkinStats& skin, const VehicleStats& vehicle, int vehicleType,
                          std::string_view coreStat) {
    RunStats stats = onFoot(skin, vehicle);
    const Set* set = findSet(skin, vehicleType);
    // A buff above 1 comes before the kind of set. A buff of 1.5 gives weight 0.5, or 1 when skin
    // and vehicle also make a set; raiseForSet is then not applied.
    if (skin.vehicleBuff > 1)
        addCoreStat(stats, vehicle, coreStat, skin.vehicleBuff - 1 + (set ? kSetWeight : 0));
    else if (set && set->isVehicleBonus)
        addCoreStat(stats, vehicle, coreStat, kSetWeight);
    else if (set)
        raiseForSet(stats);
    return stats;
}

std::optional<float> RunStats::attackPowerOnFoot(Team team, int level) const {
    const auto curve = std::ranges::find(kPowerCurves, team, &PowerCurve::team);
    if (curve == std::end(kPowerCurves))
        return std::nullopt;
    if (level <= kLastCurveLevel)
        return (curve->growth * static_cast<float>(level * level) + curve->base) * power;
    // Level 31 reads index 0. From level 35 on the index stays at 4, so higher levels keep the
    // last power. For the first team, level 30 gives 4515 before the factor and level 31 gives
    // 5500.
    return curve->masterLevels[std::min<std::size_t>(level - kLastCurveLevel, curve->masterLevels.size()) - 1] * power;
}

float RunStats::attackPowerRiding(const VehicleStats& vehicle) const {
    const float level = static_cast<float>(std::max(vehicle.level, 0));
    // Level 0 or below gives 50 and level 1 gives 150; from level 15 the power is flat. The two
    // factors add their gains instead of multiplying: 1.2 and 1.3 make 1.5.
    return (vehicle.level < kTopVehicleLevel ? std::pow(level, 1.6f) * 100 + 50 : kTopVehiclePower) *
           (power + vehicle.power - 1);
}
