/*
 * Answers what a ware costs and how many the player has, and writes the count back, so that
 * callers can treat the upgrade, the map choice and the items alike. Prices of consumables come
 * from the configuration, that of the upgrade from a formula; the counts live in the shared
 * UserData.
 */
#include "Layer/Shop/Ware.h"

#include "Base/App/Formulas.h"
#include "Base/Config/OVConfig.h"
#include "DataManager/UserData.h"

#include <algorithm>

namespace {

// Upgrade and MapSelect must be sorted out before this call, because a value without a case of its
// own comes out as GoddessBless.
StoreItem storeItemOf(Ware ware) {
    switch (ware) {
    case Ware::EmergencyJump: return StoreItem::EmergencyJump;
    case Ware::PhoenixProtect: return StoreItem::PhoenixProtect;
    case Ware::MaxCombo: return StoreItem::MaxCombo;
    case Ware::EmergencyEjection: return StoreItem::EmergencyEjection;
    default: return StoreItem::GoddessBless;
    }
}

} // namespace

const Consumable* findConsumable(Ware ware) {
    const auto found = std::ranges::find(kConsumables, ware, &Consumable::ware);
    return found == kConsumables.end() ? nullptr : &*found;
}

std::optional<int> priceOf(Ware ware) {
    if (const Consumable* consumable = findConsumable(ware))
        return ov::config().intForKey("economy.itemPrice.%s", consumable->key);
    const UserData* userData = UserData::sharedUserData();
    // At level 34 the price of level 35 is still given; at 35 there is no next level to ask for.
    if (userData->level() >= kMaxLevel)
        return std::nullopt;
    return app::upgradePrice(userData->getCharacterIndex(), userData->level() + 1);
}

int stockOf(Ware ware, int character) {
    const UserData* userData = UserData::sharedUserData();
    switch (ware) {
    case Ware::Upgrade: return userData->level(character);
    case Ware::MapSelect: return userData->getMapSelectNumber();
    default: return userData->getItemNumber(storeItemOf(ware));
    }
}

void setStockOf(Ware ware, int character, int stock) {
    UserData* userData = UserData::sharedUserData();
    switch (ware) {
    case Ware::Upgrade: userData->setLevel(character, stock); break;
    case Ware::MapSelect: userData->setMapSelectNumber(stock); break;
    default: userData->setItemNumber(storeItemOf(ware), stock);
    }
}
