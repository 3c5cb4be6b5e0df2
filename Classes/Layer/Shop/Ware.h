#pragma once

#include <array>
#include <optional>

/// What the shop sells for gold. The values are the tags of the buttons.
enum class Ware {
    Upgrade = 4,
    GoddessBless = 5,
    EmergencyJump = 7,
    PhoenixProtect = 9,
    MaxCombo = 11,
    EmergencyEjection = 13,
    MapSelect = 18,
};

/// A ware that is counted and used up: all but the upgrade.
struct Consumable {
    Ware ware;
    /// In the shop's keys and in the price list.
    const char* key;
    /// The last parts of the keys of its name and its description.
    const char* nameText;
    const char* descriptionText;
    /// Whether the next run takes one even if it is not needed.
    bool isSpentAtStart;
};

/// In the order in which they are shelved.
inline constexpr std::array<Consumable, 6> kConsumables{{
    {Ware::GoddessBless, "goddessBless", "goddessBless", "describeGoddessBless", true},
    {Ware::EmergencyJump, "emergencyJump", "emergencyJump", "describeEmergencyJump", false},
    {Ware::MaxCombo, "maxComboItem", "maxCombo", "describeMaxComboItem", true},
    {Ware::PhoenixProtect, "phoenixProtect", "phoenixProtect", "describePhoenixProtect", true},
    {Ware::EmergencyEjection, "emergencyEjection", "emergencyEjection", "describeEmergencyEjection", false},
    {Ware::MapSelect, "mapSelect", "mapSelect", "describeMapSelect", true},
}};

inline constexpr int kMaxLevel = 35;

/// Null for the upgrade, and for a tag that is no ware.
const Consumable* findConsumable(Ware ware);

/// In gold, for the chosen character; none for an upgrade beyond the last level.
std::optional<int> priceOf(Ware ware);

/// How many the player has. Of the upgrade that is the character's level.
int stockOf(Ware ware, int character);
void setStockOf(Ware ware, int character, int stock);
