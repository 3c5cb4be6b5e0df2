#pragma once

#include "Base/Network/Record.h"
#include "DataManager/SharedData.h"

#include <initializer_list>

/// How the values of a reply reach the player's data. They are absolute, never added to the old ones, and a value
/// that the reply lacks stays as it is.
namespace ov::reply_values {

/// A count of the purse under its key in a reply.
struct Total {
    std::string_view key;
    void (Purse::*set)(int);
};

inline constexpr Total kGold{"gold", &Purse::setGold};
inline constexpr Total kGems{"gem_number", &Purse::setGemNumber};
inline constexpr Total kEggPoints{"egg_point", &Purse::setEggPoint};
inline constexpr Total kMapSelects{"map_sel", &Purse::setMapSelectNumber};

/// The consumables as the shop and the runs name them, by StoreItem.
inline constexpr auto kItems = std::to_array<Total>({
    {"goddess_bless_number", &Purse::setGoddessBlessNumber},
    {"emergency_jump_number", &Purse::setEmergencyJumpNumber},
    {"max_combo_item_number", &Purse::setMaxComboItemNumber},
    {"phoenix_protect_number", &Purse::setPhoenixProtectNumber},
    {"emergency_ejection_number", &Purse::setEmergencyEjectionNumber},
});

void applyTotals(const Record& reply, std::initializer_list<Total> totals);
void applyAllItems(const Record& reply);

/// The total that a gift of this type changes, under the name that gifts and rewards use for it.
void applyGiftTotal(const Record& reply, GiftType type);
void applyAllGiftTotals(const Record& reply);

/// The hammers, with the start of their period moved from the server's clock to the device's.
void applyHammerSync(const Record& reply);

/// A time of the server as the device's clock would have shown it, given the reply's "timestamp".
std::string toDeviceTime(std::int64_t serverSeconds, const Record& reply);

void applyCharacterLevel(const Record& reply, int character);
void applyVehicleGrowth(const Record& reply, int slot);

enum class NewVehicle { Hatched, Egg };

/// Stores the vehicle that the server has just created, and gives its slot; -1 when the reply names none.
int storeNewVehicle(const Record& reply, NewVehicle kind);

} // namespace ov::reply_values
