/*
 * Sells packs, items, upgrades, skins and characters for gold or gems. Prices come from the
 * configuration and the economy data, while the request says merely what is wanted and how many.
 * Batch and single purchases share sellItems and sellUpgrades, so both follow the same prices and
 * level limits. Handlers answer NotEnough when the purse cannot pay and Unavailable when the thing
 * itself cannot be bought.
 */
#include "service/Endpoint.h"

#include <fmt/format.h>

namespace server {

namespace {

/// In the order of buy_item's index.
constexpr std::array kItems{Good::GoddessBless,   Good::EmergencyJump,     Good::MaxComboItem,
                            Good::PhoenixProtect, Good::EmergencyEjection, Good::MapSelect};
// Positions in the configuration's currency list, where each tab is a list of packs.
constexpr int kHammerTab = 0;
constexpr int kGoldTab = 1;

// Used for declaring buy_items' fields and for reading them, so the two names cannot drift apart.
std::string amountField(Good item) {
    return fmt::format("{}_amount", namesOf(item).shop);
}

Reply buyPack(Call& call, int tab, const char* indexField, Good good) {
    const Json::Value& pack = call.realm.config["currency"][tab][call.form.integer(indexField)];
    // An index beyond the tab's last pack reads as null and ends here.
    if (pack.isNull())
        return invalid("no such pack");
    // Packs state gems as a change to the purse, so a cost is negative: -30 means paying 30.
    if (!call.purse.pay(Good::Gem, -pack["gem"].asInt()))
        return Code::NotEnough;
    call.purse.give(good, pack[namesOf(good).config].asInt());
    return ok();
}

Reply buyGold(Call& call) {
    return buyPack(call, kGoldTab, "gold_index", Good::Gold);
}

Reply buyHammer(Call& call) {
    return buyPack(call, kHammerTab, "hammer_index", Good::Hammer);
}

// Only takes the gems; no good is added to the purse for them.
Reply buyLife(Call& call) {
    return call.purse.pay(Good::Gem, call.economy["lifeGem"].asInt()) ? Code::Ok : Code::NotEnough;
}

// The 64-bit amount makes the whole product 64-bit: 9999 pieces at 300000 gold come to 2999700000,
// more than a 32-bit int holds. An amount of 0 succeeds without a payment.
bool sellItems(Call& call, Good item, std::int64_t amount) {
    if (amount == 0)
        return true;
    call.purse.give(item, amount);
    return call.purse.pay(Good::Gold, amount * call.economy["itemPrice"][namesOf(item).config].asInt());
}

// Ownership is checked even for a count of 0, so buy_items needs an owned character although it
// may buy items alone. The reply then simply gives the current level.
Reply sellUpgrades(Call& call, int count) {
    const int character = call.form.integer("character_index");
    if (!call.wardrobe.owns(character))
        return invalid("not the player's character");
    // The price of level n is at index n - 1.
    const Json::Value& prices = call.economy["upgradePrice"][character];
    // Levels are paid one at a time because each has its own price. From level 3 with a count of
    // 2, prices[3] pays for level 4 and prices[4] for level 5. The number of prices is thus also
    // the highest level.
    for (int bought = 0; bought < count; ++bought) {
        const int level = call.wardrobe.level(character);
        if (level >= int(prices.size()))
            return Code::Unavailable;
        if (!call.purse.pay(Good::Gold, prices[level].asInt()))
            return Code::NotEnough;
        call.wardrobe.setLevel(character, level + 1);
    }
    return ok({{"character_level", call.wardrobe.level(character)}});
}

Reply buyItems(Call& call) {
    for (const Good item : kItems) {
        if (!sellItems(call, item, call.form.integer(amountField(item))))
            return Code::NotEnough;
    }
    return sellUpgrades(call, call.form.integer("upgrade_amount"));
}

Reply buyItem(Call& call) {
    // Relies on the bounds declared for item_index. With six items the upper bound is 4, which
    // keeps the access inside the array and leaves out the last entry, the map selection.
    return sellItems(call, kItems[call.form.integer("item_index")], 1) ? Code::Ok : Code::NotEnough;
}

Reply buyUpgrade(Call& call) {
    return sellUpgrades(call, 1);
}

Reply buySkin(Call& call) {
    const int character = call.form.integer("character_index");
    const int skin = call.form.integer("skin_index");
    const Good currency = call.form.integer("currency_type") == 0 ? Good::Gold : Good::Gem;
    const Json::Value& entry = call.realm.config["character"][character]["skin"][skin];
    const int price = entry[namesOf(currency).config].asInt();
    // A price of 0 covers several cases at once: an unknown skin, or one not sold in the chosen
    // currency, has no such entry and reads as 0. A skin with just a gem price is therefore
    // unavailable for gold instead of free.
    if (price <= 0 || entry["isDisabled"].asBool() || !call.wardrobe.owns(character) ||
        call.wardrobe.ownsSkin(character, skin) || call.wardrobe.isSkinLocked(character, skin))
        return Code::Unavailable;
    if (!call.purse.pay(currency, price))
        return Code::NotEnough;
    call.wardrobe.addSkin(character, skin);
    return ok({{"is_skin_available", true}});
}

Reply buyCharacter(Call& call) {
    const int character = call.form.integer("character_index");
    // The count is compared first, so the lookups after it see an index within the playable
    // characters.
    if (character >= call.wardrobe.playableCount() || call.wardrobe.owns(character) ||
        call.wardrobe.isLocked(character))
        return Code::Unavailable;
    if (!call.purse.pay(Good::Gem, call.realm.config["character"][character]["gem"].asInt()))
        return Code::NotEnough;
    call.wardrobe.add(character);
    return ok({{"is_character_available", true}});
}

// Refuses every request, whatever amount it names.
Reply addGold(Call&) {
    return invalid("gold is earned or bought");
}

} // namespace

Endpoints shopEndpoints() {
    constexpr int kMostInABatch = 9999;
    const Field character = integerField("character_index");
    std::vector<Field> batch{character, integerField("upgrade_amount", 0, kMostInABatch)};
    // Runs over the same list as buyItems, so each amount read there is declared here.
    for (const Good item : kItems)
        batch.push_back(integerField(amountField(item), 0, kMostInABatch));
    return {
        {"buy_gold", buyGold, Access::Signed, Write::Revised, {integerField("gold_index")}},
        {"buy_hammer", buyHammer, Access::Signed, Write::Revised, {integerField("hammer_index")}},
        {"buy_life", buyLife, Access::Session, Write::Revised},
        {"buy_items", buyItems, Access::Signed, Write::Revised, batch},
        // The reply to a single purchase cannot tell the client of a map selection.
        {"buy_item", buyItem, Access::Signed, Write::Revised, {integerField("item_index", 0, kItems.size() - 2)}},
        {"buy_upgrade", buyUpgrade, Access::Signed, Write::Revised, {character}},
        {"buy_skin",
         buySkin,
         Access::Signed,
         Write::Revised,
         {character, integerField("skin_index"), integerField("currency_type", 0, 1)}},
        {"buy_character", buyCharacter, Access::Signed, Write::Revised, {character}},
        {"add_gold", addGold, Access::Session},
    };
}

} // namespace server
