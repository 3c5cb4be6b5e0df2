#include "Layer/Garage/VehicleStatTexts.h"

#include "Base/Config/OVConfig.h"
#include "DataManager/UserData.h"
#include "Layer/Garage/OwnedVehicle.h"

#include <algorithm>
#include <cmath>

namespace {

template <float (Garage::*getter)(int) const>
int wholeSeconds(int slot) {
    return static_cast<int>(std::ceil((UserData::sharedUserData()->*getter)(slot)));
}

/// `neutral` is the value of a vehicle without the perk.
template <float (Garage::*getter)(int) const, int neutral = 0>
int percent(int slot) {
    return static_cast<int>(((UserData::sharedUserData()->*getter)(slot) - float(neutral)) * 100);
}

template <int (Garage::*getter)(int) const>
int count(int slot) {
    return (UserData::sharedUserData()->*getter)(slot);
}

constexpr auto kSpeedPercent = percent<&Garage::getVehicleSpeed, 1>;
constexpr auto kScorePercent = percent<&Garage::getVehicleScoreBonus>;

/// Stands for a unit that is a word, and so a text of the configuration.
constexpr const char* kWord = nullptr;

struct CoreStat {
    std::string_view name;
    const char* sign;
    int (*value)(int slot);
    const char* unit;
};

constexpr CoreStat kCoreStats[] = {
    {"powerUpBonus", "+", wholeSeconds<&Garage::getVehiclePowerUpBonus>, "s"},
    {"speed", "+", kSpeedPercent, "%"},
    {"goldBonus", "+", percent<&Garage::getVehicleGoldBonus>, "%"},
    {"scoreBonus", "+", kScorePercent, "%"},
    {"magnetBonus", "+", wholeSeconds<&Garage::getVehicleMagnetBonus>, "s"},
    {"power", "+", percent<&Garage::getVehiclePower, 1>, "%"},
    {"hyperFlightBonus", "+", wholeSeconds<&Garage::getVehicleHyperFlightBonus>, "s"},
    {"phoenixProtectRate", "", percent<&Garage::getVehiclePhoenixProtectRate>, "%"},
    {"comboMissProtectRate", "", percent<&Garage::getVehicleComboMissProtectRate>, "%"},
    {"collisionProtectCount", "", count<&Garage::getVehicleCollisionProtectCount>, kWord},
    {"princeTimeBonus", "+", percent<&Garage::getVehiclePrinceTimeBonus>, "%"},
    {"gemRateBonus", "+", percent<&Garage::getVehicleGemRateBonus>, "%"},
    {"attackCount", "", count<&Garage::getVehicleAttackCount>, kWord},
    {"baseCombo", "", count<&Garage::getVehicleBaseComboCount>, ""},
    {"hyperFlightRate", "+", percent<&Garage::getVehicleHyperFlightRate, 1>, "%"},
    {"powerUpRate", "+", percent<&Garage::getVehiclePowerUpRate, 1>, "%"},
    {"princePowerUpRate", "", percent<&Garage::getVehiclePrincePowerUpRate>, "%"},
    {"princeMagnetRate", "", percent<&Garage::getVehiclePrinceMagnetRate>, "%"},
    {"maxComboBonus", "+", count<&Garage::getVehicleMaxComboBonus>, ""},
    {"treadGem", "", count<&Garage::getVehicleTreadGem>, kWord},
};

const CoreStat* findCoreStat(int slot, std::string_view stat) {
    const std::string name = stat.empty() ? OwnedVehicle(slot).coreStat() : std::string(stat);
    const CoreStat* found = std::ranges::find(kCoreStats, name, &CoreStat::name);
    return found != std::end(kCoreStats) ? found : nullptr;
}

std::string statText(std::string_view method, const CoreStat& stat) {
    return ov::config().stdStringForKey("lang.VehicleLayer.%s.%s", method, stat.name);
}

} // namespace

std::string getCoreStatName(int slot, std::string_view stat) {
    const CoreStat* core = findCoreStat(slot, stat);
    return core ? statText("getCoreStatName", *core) : "";
}

std::string getCoreStatString(int slot, std::string_view stat) {
    const CoreStat* core = findCoreStat(slot, stat);
    if (!core)
        return {};
    return core->sign + std::to_string(core->value(slot)) +
           (core->unit == kWord ? statText("getCoreStatString", *core) : core->unit);
}

std::string getDefaultStatString(int slot, std::string_view stat) {
    const CoreStat* core = findCoreStat(slot, stat);
    if (core && core->name == "speed")
        return ov::text("lang.VehicleLayer.getDefaultStatString.scoreBonus", kScorePercent(slot)) + "%";
    if (core && core->name == "scoreBonus")
        return ov::text("lang.VehicleLayer.getDefaultStatString.speed", kSpeedPercent(slot)) + "%";
    return ov::text("lang.VehicleLayer.getDefaultStatString.default", kSpeedPercent(slot), "%", kScorePercent(slot),
                    "%");
}
