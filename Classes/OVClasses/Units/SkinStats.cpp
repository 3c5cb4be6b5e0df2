/*
 * Reads what one skin changes from the configuration into a SkinStats value. Three tables, one for
 * each value type, pair a key with the field it fills, and read walks them over the "stat" part of
 * the skin's section. The sets and the maximum combo come from the section itself. A new stat
 * needs both a field and a row, or it keeps its initial value.
 */
#include "OVClasses/Units/SkinStats.h"

#include "Base/Config/Dict.h"
#include "Base/Config/OVConfig.h"

namespace dict = ov::nodeutil::dict;

namespace {

template <class T>
struct Key {
    std::string_view name;
    // A pointer to a member: `stats.*field` writes the field that the row names.
    T SkinStats::*field;
};

constexpr Key<float> kAmounts[]{
    {"goldBonus", &SkinStats::goldBonus},
    {"scoreBonus", &SkinStats::scoreBonus},
    {"power", &SkinStats::power},
    {"doublePower", &SkinStats::doublePower},
    {"paceKeeping", &SkinStats::paceKeeping},
    {"magnetBonus", &SkinStats::magnetBonus},
    {"powerUpBonus", &SkinStats::powerUpBonus},
    {"hyperFlightBonus", &SkinStats::hyperFlightBonus},
    {"phoenixProtectRate", &SkinStats::phoenixProtectRate},
    {"comboMissProtectRate", &SkinStats::comboMissProtectRate},
    {"treadCriticalRate", &SkinStats::treadCriticalRate},
    {"vehicleBuff", &SkinStats::vehicleBuff},
    {"gemRateBonus", &SkinStats::gemRateBonus},
    {"princeTimeBonus", &SkinStats::princeTimeBonus},
    {"emergencyJumpRegenFrequency", &SkinStats::emergencyJumpRegenFrequency},
    {"itemRate", &SkinStats::itemRate},
    {"criticalPower", &SkinStats::criticalPower},
    {"bossGemFactor", &SkinStats::bossGemFactor},
};

constexpr Key<int> kCounts[]{
    {"initialGold", &SkinStats::initialGold},
    {"initialFlight", &SkinStats::initialFlight},
    {"collisionProtectCount", &SkinStats::collisionProtectCount},
};

constexpr Key<bool> kFlags[]{
    {"permanentMagnet", &SkinStats::permanentMagnet},   {"bossFlight", &SkinStats::bossFlight},
    {"itemToMgnAndPwup", &SkinStats::itemToMgnAndPwup}, {"ironMaskQuest", &SkinStats::ironMaskQuest},
    {"angryCritical", &SkinStats::angryCritical},       {"princeMaxCombo", &SkinStats::princeMaxCombo},
    {"magnetToPowerup", &SkinStats::magnetToPowerup},   {"flightToMagnet", &SkinStats::flightToMagnet},
};

} // namespace

SkinStats SkinStats::read(int character, int skin) {
    // For character 2 and skin 1 this looks up "character[2].skin[1]".
    const engine::Dictionary* section = ov::config().dictionaryForKey("character[%d].skin[%d]", character, skin);
    const engine::Dictionary* given = dict::dictionaryForKey(section, "stat");

    SkinStats stats;
    // Some amounts start at 1, such as power, so a missing key must leave the field alone instead
    // of storing what the lookup returns for it.
    for (const auto& [name, field] : kAmounts)
        if (dict::hasKey(given, name))
            stats.*field = dict::floatForKey(given, name);
    // Assigned whether or not the key is there; these fields have no initial value other than 0,
    // and the flags below none other than false.
    for (const auto& [name, field] : kCounts)
        stats.*field = dict::int0ForKey(given, name);
    for (const auto& [name, field] : kFlags)
        stats.*field = dict::boolForKey(given, name);

    // Reads "set[0]" and "set[1]". Each entry is replaced whole, so the initial values of Set do
    // not survive.
    for (std::size_t i = 0; i < stats.sets.size(); ++i)
        stats.sets[i] = {dict::intForKey(section, "set[%d].vehicleType", i),
                         dict::boolForKey(section, "set[%d].isVehicleBonus", i)};
    // Zero counts as not given and keeps the default of 15; 20 would replace it.
    if (const int maxCombo = dict::int0ForKey(section, "maxCombo"); maxCombo != 0)
        stats.maxCombo = maxCombo;
    return stats;
}
