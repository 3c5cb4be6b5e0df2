/*
 * Keeps a player's vehicles as numbered slots of flat save keys, and rolls new ones from
 * configured odds. A slot is filled while its stored type is 0 or more; one without a type reads
 * as -1. Rolling an egg, hybrid or child only returns a Pedigree, and add() then writes it to a
 * slot with its perks. A breeding has keys of its own, which hide its child from has() until
 * endBreeding() erases them. All rolls draw on one Dice, so their order decides what a seed gives.
 */
#include "rules/Garage.h"

#include "protocol/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace server {

namespace {

constexpr int kTopRank = 3;
constexpr int kFeedGoldPerExperience = 10;
constexpr const char* kMaxSlotKey = "i.vehicle.maxIndex";

std::string key(int slot, const char* name) {
    return fmt::format("i.vehicle{}.{}", slot, name);
}

} // namespace

bool Garage::has(int slot) const {
    const auto bred = breeding();
    return pedigree(slot).type >= 0 && !(bred && bred->child == slot);
}

bool Garage::isIdle(int slot) const {
    const auto bred = breeding();
    return has(slot) && !(bred && (bred->firstParent == slot || bred->secondParent == slot));
}

// Compares the lowest gap, not a count: with a limit of 10, slots 0 to 9 filled make the first
// free slot 10, while a gap at 4 still leaves room.
bool Garage::isFull() const {
    return freeSlot() >= m_rules["maxCount"].asInt();
}

Pedigree Garage::pedigree(int slot) const {
    return {m_save.integer(key(slot, "type"), -1), m_save.integer(key(slot, "rank"))};
}

int Garage::rareness(int type) const {
    return m_config["vehicle"][type]["rareness"].asInt();
}

// The slot must be filled, because an empty one has type -1, which is no index into the configured
// vehicles.
int Garage::eggPointWorth(int slot) const {
    const Pedigree vehicle = pedigree(slot);
    return m_rules["eggPointWorth"][rareness(vehicle.type)][vehicle.rank].asInt();
}

Json::Value Garage::add(Pedigree pedigree) {
    const int slot = freeSlot();
    m_save.setNumber(key(slot, "type"), pedigree.type);
    m_save.setNumber(key(slot, "rank"), pedigree.rank);
    // Filling a gap must not lower the maximum: a vehicle put into slot 2 while slot 5 is filled
    // leaves it at 5. It is written before the record below, which reads it back.
    m_save.setNumber(kMaxSlotKey, std::max(maxSlot(), slot));

    Json::Value record = jsonObject({{"vehicle_index", slot},
                                     {"max_vehicle_index", maxSlot()},
                                     {"vehicle_type", pedigree.type},
                                     {"vehicle_rank", pedigree.rank}});
    const Json::Value perks = rollPerks(pedigree);
    for (auto perk = perks.begin(); perk != perks.end(); ++perk) {
        m_save.setText(fmt::format("f.vehicle{}.{}", slot, perk.name()), perk->asString());
        record["vehicle_" + perk.name()] = *perk;
    }
    return record;
}

void Garage::remove(int slot) {
    // The dot after the number keeps slot 1 from also erasing slots 10 to 19. Level and experience
    // go with the type, so the next vehicle in this slot starts afresh.
    m_save.eraseStartingWith(fmt::format("i.vehicle{}.", slot));
    m_save.eraseStartingWith(fmt::format("f.vehicle{}.", slot));

    // Steps down over gaps left by earlier removals. With slots 0, 1 and 4 filled, removing 4
    // brings the maximum to 1, and removing 1 leaves it at 4. The key goes when no vehicle is
    // left.
    int highest = maxSlot();
    while (highest >= 0 && pedigree(highest).type < 0)
        --highest;
    if (highest >= 0)
        m_save.setNumber(kMaxSlotKey, highest);
    else
        m_save.erase(kMaxSlotKey);
}

Pedigree Garage::rollEgg(int eggIndex) {
    const Json::Value& egg = m_config["economy"]["egg"][eggIndex];
    // Braces evaluate from left to right, so the type is always rolled before the rank and a seed
    // keeps its result.
    return {rollType(m_dice.weighted(egg["rarenessWeights"])), m_dice.weighted(egg["rankWeights"])};
}

Pedigree Garage::rollHybrid(Pedigree first, Pedigree second, int payment) {
    // Two of a type promise the better rank, two different types the worse one. Ranks 1 and 3 thus
    // promise 3 or 1, and a rise adds one step, up to the top rank.
    const int promisedRank =
        first.type == second.type ? std::max(first.rank, second.rank) : std::min(first.rank, second.rank);
    const bool rises = m_dice.percent(m_config["vehicleHybrid"]["rankUpPercent"][payment].asInt());
    return {m_dice.percent(50) ? first.type : second.type, std::min(promisedRank + rises, kTopRank)};
}

Pedigree Garage::rollChild(Pedigree first, Pedigree second, int payment) {
    const Json::Value& rules = m_config["vehicleBreed"];
    // The rank is rolled before the recipes are tried, so it does not depend on which one matches.
    const int rank = m_dice.weighted(rules["rankWeights"][payment]);
    for (const Json::Value& recipe : rules["recipes"]) {
        const std::array parents{recipe["parents"][0].asInt(), recipe["parents"][1].asInt()};
        // The parents match a recipe in either order. The chance is rolled only for a matching
        // recipe, and when it fails the search goes on, ending in an even choice between the
        // parents' types.
        if (std::ranges::is_permutation(parents, std::array{first.type, second.type}) &&
            m_dice.percent(rules["recipePercent"][payment].asInt()))
            return {recipe["child"].asInt(), rank};
    }
    return {m_dice.percent(50) ? first.type : second.type, rank};
}

int Garage::level(int slot) const {
    return m_save.integer(key(slot, "level"), 1);
}

int Garage::experience(int slot) const {
    return m_save.integer(key(slot, "exp"));
}

bool Garage::isAtMaxLevel(int slot) const {
    return level(slot) >= m_rules["maxLevel"].asInt();
}

// Grows by half with each level and drops the fraction: 100, 150, 225, then 337.
int Garage::levelExperience(int slot) const {
    return int(100 * std::pow(1.5, level(slot) - 1));
}

void Garage::addExperience(int slot, int amount) {
    if (isAtMaxLevel(slot))
        return;
    int total = experience(slot) + amount;
    if (total >= levelExperience(slot)) {
        // The cost must be taken off before the new level is saved, because levelExperience()
        // reads the level from the save. At level 1 with 90 experience, adding 400 leaves 390
        // after the cost of 100; the vehicle reaches level 2 and keeps 149 of it.
        total -= levelExperience(slot);
        m_save.setNumber(key(slot, "level"), level(slot) + 1);
    }
    // More than a level's worth left over would make the price of feeding negative.
    m_save.setNumber(key(slot, "exp"), isAtMaxLevel(slot) ? 0 : std::min(total, levelExperience(slot) - 1));
}

int Garage::feedPrice(int slot) const {
    // In single precision like the garage's screen, so that the price shown is the price charged.
    const auto needed = float(levelExperience(slot));
    // Rounded up to whole experience before the gold rate applies. At level 2 with 75 of 150
    // experience, 75 are missing and the price is 750.
    return int(std::ceil(needed * (1.0F - float(experience(slot)) / needed))) * kFeedGoldPerExperience;
}

std::optional<Breeding> Garage::breeding() const {
    // This one key marks a breeding as under way; the others are read only when it exists.
    if (!m_save.has("i.breed.vehicleIndex"))
        return std::nullopt;
    return Breeding{m_save.integer("i.breed.vehicleIndex"), m_save.integer("i.breed.parent1"),
                    m_save.integer("i.breed.parent2"), m_save.number("s.breed.startedAt"),
                    m_save.integer("i.breed.totalSec")};
}

void Garage::startBreeding(const Breeding& breeding) {
    // The birth time belongs to the previous breeding. Starting erases it and ending writes it,
    // while the start time goes the other way.
    m_save.erase("s.breed.bornAt");
    m_save.setNumber("i.breed.vehicleIndex", breeding.child);
    m_save.setNumber("i.breed.parent1", breeding.firstParent);
    m_save.setNumber("i.breed.parent2", breeding.secondParent);
    m_save.setNumber("s.breed.startedAt", breeding.startedAt);
    m_save.setNumber("i.breed.totalSec", breeding.totalSeconds);
}

void Garage::endBreeding(std::int64_t now) {
    m_save.eraseStartingWith("i.breed.");
    m_save.erase("s.breed.startedAt");
    m_save.setNumber("s.breed.bornAt", now);
}

int Garage::maxSlot() const {
    return m_save.integer(kMaxSlotKey, -1);
}

int Garage::freeSlot() const {
    int slot = 0;
    while (pedigree(slot).type >= 0)
        ++slot;
    return slot;
}

int Garage::rollType(int wantedRareness) {
    std::vector<int> types;
    for (int type = 0; type < int(m_config["vehicle"].size()); ++type) {
        if (rareness(type) == wantedRareness)
            types.push_back(type);
    }
    // A rareness that no configured type has falls back to type 0.
    return types.empty() ? 0 : types[m_dice.below(types.size())];
}

/// Every vehicle has a little speed and score bonus, and its type's core perk in full.
Json::Value Garage::rollPerks(Pedigree pedigree) {
    const double rarenessFactor = m_rules["perkFactorByRareness"][rareness(pedigree.type)].asDouble();
    Json::Value perks;
    const auto roll = [&](const std::string& stat, double share) {
        const Json::Value& perk = m_rules["perk"][stat];
        // Luck runs from 1 to 1 plus the spread, both included, in 101 equal steps, so it can only
        // add to the bonus.
        const double luck = 1 + m_rules["perkSpread"].asDouble() * m_dice.below(101) / 100;
        const double bonus = perk["byRank"][pedigree.rank].asDouble() * rarenessFactor * share * luck;
        perks[perk["key"].asString()] = fmt::format("{:f}", perk["base"].asDouble() + std::round(bonus * 1000) / 1000);
    };
    roll("speed", m_rules["sidePerkFactor"].asDouble());
    roll("scoreBonus", m_rules["sidePerkFactor"].asDouble());
    // The core perk comes last because it may be speed or score bonus itself; its full share then
    // replaces the side share under the same key.
    roll(m_config["vehicle"][pedigree.type]["coreStat"].asString(), 1);
    return perks;
}

} // namespace server
