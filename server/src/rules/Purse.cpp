/*
 * Counts a player's goods in the save, where every change of an amount goes through set(). Hammers
 * differ from the rest: their stock is worked out on each read from the saved count, the saved
 * clock and the purse's fixed time. What has grown back reaches the save only when set() or
 * refillHammers() writes it.
 */
#include "rules/Purse.h"

#include <fmt/format.h>

#include <algorithm>

namespace server {

namespace {

/// Well inside the client's 32-bit integers.
constexpr std::int64_t kMostOfAGood = 999'999'999;
constexpr const char* kHammerClockKey = "s.hammerNumber.updatedAt";

// The rows must follow the order of Good: namesOf() uses the value as an index, and goodNamed()
// turns a position back into a value.
constexpr std::array<GoodNames, 10> kGoods{{
    {"hammer", "i.hammerNumber", "hammer", "hammer"},
    {"gold", "i.gold", "gold", "gold"},
    {"gem", "i.gemNumber", "gem", "gem"},
    {"goddessBless", "i.goddessBlessNumber", "goddess_bless", "goddess"},
    {"maxComboItem", "i.maxComboItemNumber", "max_combo_item", "combo"},
    {"phoenixProtect", "i.phoenixProtectNumber", "phoenix_protect", "phoenix"},
    {"emergencyEjection", "i.emergencyEjectionNumber", "emergency_ejection", "ejection"},
    {"emergencyJump", "i.emergencyJumpNumber", "emergency_jump", "jump"},
    {"eggPoint", "i.eggPoint", "egg_point", "egg_point"},
    {"mapSelect", "i.mapSel", "map_select", "map_select"},
}};

} // namespace

const GoodNames& namesOf(Good good) {
    return kGoods.at(std::size_t(good));
}

std::optional<Good> goodNamed(std::string_view name) {
    const auto found = std::ranges::find(kGoods, name, &GoodNames::config);
    return found == kGoods.end() ? std::nullopt : std::optional(Good(found - kGoods.begin()));
}

std::int64_t Purse::count(Good good) const {
    return good == Good::Hammer ? hammers().count : m_save.number(namesOf(good).save);
}

void Purse::give(Good good, std::int64_t amount) {
    set(good, std::min(count(good) + amount, kMostOfAGood));
}

bool Purse::pay(Good good, std::int64_t amount) {
    // A negative amount is refused, as paying it would add goods.
    if (amount < 0 || count(good) < amount)
        return false;
    useUp(good, amount);
    return true;
}

void Purse::useUp(Good good, std::int64_t amount) {
    set(good, std::max<std::int64_t>(count(good) - amount, 0));
}

void Purse::giveAll(const Json::Value& goods) {
    for (auto entry = goods.begin(); entry != goods.end(); ++entry) {
        // Names that are no goods are skipped, so the object may hold other entries too.
        if (const auto good = goodNamed(entry.name()))
            give(*good, entry->asInt());
    }
}

void Purse::refillHammers() {
    // Both values come from one reading. Saving the count first and then asking again would add
    // the same growth twice.
    const Hammers current = hammers();
    m_save.setNumber(namesOf(Good::Hammer).save, current.count);
    m_save.setNumber(kHammerClockKey, current.since);
}

Json::Value Purse::totals() const {
    Json::Value totals;
    totals["gold"] = count(Good::Gold);
    totals["egg_point"] = count(Good::EggPoint);
    totals["map_sel"] = count(Good::MapSelect);
    totals["hammer_number_updated_at"] = hammers().since;
    for (const Good good : {Good::Hammer, Good::Gem, Good::GoddessBless, Good::MaxComboItem, Good::PhoenixProtect,
                            Good::EmergencyEjection, Good::EmergencyJump}) {
        // Where the two names differ, both keys get the count, such as goddess_bless_number and
        // goddess_number.
        for (const char* name : {namesOf(good).shop, namesOf(good).mail})
            totals[fmt::format("{}_number", name)] = count(good);
    }
    return totals;
}

Purse::Hammers Purse::hammers() const {
    const std::int64_t full = m_hammerRules["full"].asInt();
    const std::int64_t period = m_hammerRules["refillSeconds"].asInt();
    // A clock that was set back neither gives hammers nor makes the player wait for it to catch up.
    Hammers stock{m_save.number(namesOf(Good::Hammer).save), std::min(m_save.number(kHammerClockKey, m_now), m_now)};
    if (stock.count < full) {
        // Only whole periods are counted, and the clock moves by just those, so a started wait is
        // not lost. With a period of 600 seconds and room for the growth, 1500 seconds give 2
        // hammers and leave 300 towards the next. A stock above full is left as it is.
        const std::int64_t grown = (m_now - stock.since) / period;
        stock = {std::min(stock.count + grown, full), stock.since + grown * period};
    }
    return stock;
}

void Purse::set(Good good, std::int64_t amount) {
    if (good == Good::Hammer) {
        // The clock stands while the stock is full.
        const Hammers before = hammers();
        // The new amount already includes the hammers grown so far, so the clock must move past
        // them too, or they would grow again at the next read.
        m_save.setNumber(kHammerClockKey, before.count >= m_hammerRules["full"].asInt() ? m_now : before.since);
    }
    m_save.setNumber(namesOf(good).save, amount);
}

} // namespace server
