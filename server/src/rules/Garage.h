#pragma once

#include "rules/Dice.h"
#include "storage/SaveData.h"

#include <optional>

namespace server {

/// What a vehicle is born as. Ranks 0 to 3 are shown as C, B, A and S.
struct Pedigree {
    int type;
    int rank;
};

/// An egg that is being bred. It holds its slot from the start.
struct Breeding {
    int child;
    int firstParent;
    int secondParent;
    std::int64_t startedAt;
    int totalSeconds;
};

/// A player's vehicles, by slot, and the one breeding that may be under way.
class Garage {
public:
    Garage(SaveData& save, const Json::Value& config, Dice& dice)
        : m_save(save), m_config(config), m_rules(config["economy"]["vehicle"]), m_dice(dice) {}

    /// An egg that is being bred does not count.
    bool has(int slot) const;
    /// Owned, and not a parent of the breeding.
    bool isIdle(int slot) const;
    bool isFull() const;
    Pedigree pedigree(int slot) const;
    int rareness(int type) const;
    int eggPointWorth(int slot) const;

    /// Fills the lowest free slot, rolls the perks, and returns the reply keys that describe the vehicle.
    Json::Value add(Pedigree pedigree);
    void remove(int slot);

    Pedigree rollEgg(int eggIndex);
    /// `payment` is 0 for gold and 1 for gems, which give better odds.
    Pedigree rollHybrid(Pedigree first, Pedigree second, int payment);
    Pedigree rollChild(Pedigree first, Pedigree second, int payment);

    int level(int slot) const;
    int experience(int slot) const;
    bool isAtMaxLevel(int slot) const;
    /// What the vehicle needs in all to leave its level.
    int levelExperience(int slot) const;
    /// Raises the level by one at most.
    void addExperience(int slot, int amount);
    /// The gold that buys the rest of the level's experience.
    int feedPrice(int slot) const;

    std::optional<Breeding> breeding() const;
    void startBreeding(const Breeding& breeding);
    void endBreeding(std::int64_t now);

private:
    int maxSlot() const;
    int freeSlot() const;
    int rollType(int wantedRareness);
    Json::Value rollPerks(Pedigree pedigree);

    SaveData& m_save;
    const Json::Value& m_config;
    const Json::Value& m_rules;
    Dice& m_dice;
};

} // namespace server
