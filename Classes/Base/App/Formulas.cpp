/*
 * Works out prices, experience, attack power, frame delays and tips from built-in tables, the
 * config and the player's saved state. getCharacterAttackPower joins several parts: basePower
 * gives the strength for the level, powerFactor scales it by skin and vehicle, and
 * convertToPublicValue makes the number that is returned. Results computed in floating point
 * become int through truncated.
 */
#include "Base/App/Formulas.h"

#include "Base/Config/Dict.h"
#include "Base/Config/OVConfig.h"
#include "Base/Config/OVUserDefault.h"
#include "DataManager/UserData.h"

#include <limits>

namespace app {

namespace {

constexpr std::string_view kPlatformKey = "s.platform";

/// Up to this level prices and power follow a curve; beyond it they leap.
constexpr int kLastCurveLevel = 30;

// `beyond` holds the power at levels 31 to 35; higher levels keep the last entry.
struct PowerCurve {
    double perLevelSquared;
    double base;
    std::array<int, 5> beyond;
};

constexpr std::array<PowerCurve, 3> kPowerCurves{{
    {5, 15, {5500, 7000, 9000, 11500, 14500}},
    {10, 40, {11000, 14000, 18000, 23000, 30000}},
    {6.5, 33.5, {7500, 10000, 13000, 16500, 20500}},
}};

// The order matters: getTipGroup uses `kind` as the index here, and getNumTip puts the name into a
// config key.
constexpr std::array<std::string_view, 7> kTipGroups{"common",   "minion", "boss",    "meteor",
                                                     "longJump", "jump",   "maxLevel"};

constexpr float kDefaultFrameSeconds = 0.1f;

int truncated(double value) {
    // Converting a double outside int's range is undefined, so steep curves are clamped first. The
    // fraction is cut toward zero.
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Character 3 grows as character 2 does.
int growthClass(int character) {
    return character == 3 ? 2 : character;
}

// For character 0, level 30 gives 5 * 900 + 15 = 4515, level 31 the first leap, 5500, and level 40
// still 14500. A character without a curve has power 0.
int basePower(int character, int level) {
    const int index = growthClass(character);
    if (index < 0 || index >= std::ssize(kPowerCurves))
        return 0;
    const PowerCurve& curve = kPowerCurves[index];
    if (level <= kLastCurveLevel)
        return truncated(curve.perLevelSquared * level * level + curve.base);
    return curve.beyond[std::min<std::size_t>(level - kLastCurveLevel, curve.beyond.size()) - 1];
}

/// The skin's power, raised when the vehicle completes one of its sets.
float powerFactor(int character, int vehicle) {
    namespace dict = ov::nodeutil::dict;
    UserData* player = UserData::sharedUserData();
    const auto* skin =
        ov::config().dictionaryForKey("character[%d].skin[%d]", character, player->getSkinIndex(character));
    const float power = dict::float1ForKey(skin, "stat.power");
    // A negative vehicle means none, so no set can be complete.
    if (vehicle < 0)
        return power;
    for (int i = 0; i < dict::countForKey(skin, "set"); ++i) {
        if (dict::intForKey(skin, "set[%d].vehicleType", i) != player->getVehicleType(vehicle))
            continue;
        // The first set with this vehicle type decides. A vehicle bonus adds half of the vehicle's
        // power above 1, so skin 1.2 with vehicle 1.4 gives 1.4; otherwise the skin's own part
        // above 1 grows by half, from 1.2 to 1.3.
        if (dict::boolForKey(skin, "set[%d].isVehicleBonus", i))
            return power + 0.5f * (player->getVehiclePower(vehicle) - 1);
        return 1.5f * (power - 1) + 1;
    }
    return power;
}

} // namespace

int convertToPublicValue(double value) {
    // A fifth of the value, rounded up, then cut down to a step that depends on its size: 4515
    // gives 903 and then 900, 61234 gives 12247 and then 12200. Below 100 and from a million on it
    // stays exact, and negative values become 0.
    const int fifth = std::max(0, truncated(std::ceil(value / 5)));
    const int step = fifth < 100 || fifth >= 1'000'000 ? 1 : fifth < 10'000 ? 10 : 100;
    return fifth / step * step;
}

int upgradePrice(int character, int level) {
    // Character 0 pays nothing at level 1, 400 at level 2 and 11600 at level 30. Beyond, the leap
    // is rounded up before it is multiplied: level 31 costs 20000, level 32 ceil(3.2) = 4 times
    // 10000. Characters 2 and 3 pay double.
    if (level <= kLastCurveLevel)
        return truncated((400.0 * level - 400) * (1 + 0.5 * growthClass(character)));
    const double leap = std::ceil(2 * std::pow(1.6, level - kLastCurveLevel - 1));
    return truncated(leap * 10'000 * (1 + 0.5 * std::min(character, 2)));
}

int maxVehicleExp(int level) {
    return truncated(100 * std::pow(1.5f, static_cast<float>(level - 1)));
}

int mysteryHerbPriceForLevel(int level, float fraction) {
    // Rounding up before the factor of ten keeps prices multiples of ten: level 3 needs 225, half
    // of it is 112.5, and the price is 1130.
    return truncated(std::ceil(static_cast<float>(maxVehicleExp(level)) * fraction) * 10.0);
}

std::string getPlatform() {
    return ov::OVUserDefault::sharedUserDefault()->getStringForKey(kPlatformKey);
}

void setPlatform(std::string_view name) {
    ov::OVUserDefault::sharedUserDefault()->setStringForKey(kPlatformKey, name);
}

namespace conf {

int goldPerMinionKillWithStageIndex(int stageIndex) {
    // One more gold every five stages: stages 0 to 4 give 6, stage 5 gives 7.
    return truncated(static_cast<float>(stageIndex + 30) * 0.2f);
}

int getCharacterAttackPower(int character, int level, int vehicle) {
    const float power = static_cast<float>(basePower(character, level)) * powerFactor(character, vehicle);
    return convertToPublicValue(truncated(power));
}

FrameDelays frameDelaysOfUnit(std::string_view unitKey) {
    const auto delayOr = [&](std::string_view motion, float fallback) {
        const float delay = ov::config().floatForKey("%s.Sprite.Frame Delay.%s", unitKey, motion);
        return delay != 0 ? delay : fallback;
    };
    // Walk and Knocked come first because the other motions fall back on them. A delay of 0 counts
    // as not set.
    const float walk = delayOr("Walk", kDefaultFrameSeconds);
    const float knocked = delayOr("Knocked", kDefaultFrameSeconds);
    return {walk, delayOr("Run", walk), knocked, delayOr("Frightened", knocked), delayOr("Hit", knocked)};
}

std::string_view getTipGroup(int kind) {
    return kind >= 0 && kind < std::ssize(kTipGroups) ? kTipGroups[kind] : std::string_view();
}

int getNumTip(int kind) {
    const std::string_view group = getTipGroup(kind);
    return group.empty() ? 0 : ov::config().countForKey("playerTip.text.%s", group);
}

int getBaseSkin(int character, int skin) {
    // An index past the configured skins falls back to skin 0, while a negative baseSkin makes the
    // skin its own base.
    if (skin >= ov::config().countForKey("character[%d].skin", character))
        return 0;
    const int baseSkin = ov::config().intForKey("character[%d].skin[%d].baseSkin", character, skin);
    return baseSkin < 0 ? skin : baseSkin;
}

} // namespace conf

} // namespace app
