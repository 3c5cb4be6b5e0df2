/*
 * Turns a slot number into a vehicle's figures by asking the player's data for type, rank, level
 * and experience on each call, then using the type as index into the "vehicle" configuration.
 * Prices, percentages, attack power and egg points are reckoned from those answers, and nothing is
 * cached. A change in the player's data therefore shows at the next call.
 */
#include "Layer/Garage/OwnedVehicle.h"

#include "Base/App/Formulas.h"
#include "Base/Config/OVConfig.h"
#include "Base/Core/OVInt.h"
#include "DataManager/SharedData.h"

#include <algorithm>
#include <array>
#include <cmath>

using ov::config;

namespace {

constexpr int kAttackBaseAtMaxLevel = 8500;
// Indexed by rank, and its size sets the columns of the table below. `isRank` checks against
// `kTopRank`, so a higher top rank needs an entry here and in each row.
constexpr std::array<std::string_view, 4> kRankLetters{"C", "B", "A", "S"};

/// By rareness, then by rank.
constexpr int kEggPointWorth[][kRankLetters.size()] = {
    {1000, 3000, 5000, 7000},
    {3000, 5000, 7000, 10000},
    {5000, 8000, 11000, 14000},
};

bool isRank(int rank) {
    return rank >= 0 && rank <= OwnedVehicle::kTopRank;
}

// Level 1 gives 1 * 100 + 50 = 150, and level 4 gives about 9.19 * 100 + 50, cut to 968. Level 15
// and above take the fixed 8500 instead of the curve, and a negative level counts as 0, which
// gives 50.
int attackBase(int level) {
    if (level >= OwnedVehicle::kMaxLevel)
        return kAttackBaseAtMaxLevel;
    return static_cast<int>(std::pow(static_cast<float>(std::max(level, 0)), 1.6f) * 100 + 50);
}

} // namespace

OwnedVehicle OwnedVehicle::carriedBy(const engine::Node* node) {
    const auto* slot = node->getUserObject<ov::OVInt>();
    return OwnedVehicle(slot ? slot->getValue() : kNoSlot);
}

std::vector<OwnedVehicle> OwnedVehicle::listAll() {
    std::vector<OwnedVehicle> vehicles;
    for (int slot = 0; slot <= userData().getMaxVehicleIndex(); ++slot)
        if (OwnedVehicle(slot).exists() && slot != userData().breedingVehicleIndex())
            vehicles.emplace_back(slot);
    // The sort must be stable: vehicles of equal priority keep the slot order of the loop above.
    std::ranges::stable_sort(vehicles, std::greater(), [](OwnedVehicle vehicle) {
        return config().intForKey("vehicle[%d].priority", vehicle.type());
    });
    return vehicles;
}

engine::Object* OwnedVehicle::boxedSlot() const {
    return ov::OVInt::create(m_slot);
}

bool OwnedVehicle::exists() const {
    return type() >= 0 && type() < config().countForKey("vehicle");
}

int OwnedVehicle::type() const {
    return userData().getVehicleType(m_slot);
}

int OwnedVehicle::rank() const {
    return userData().getVehicleRank(m_slot);
}

int OwnedVehicle::level() const {
    return userData().getVehicleLevel(m_slot);
}

int OwnedVehicle::rareness() const {
    return config().intForKey("vehicle[%d].rareness", type());
}

int OwnedVehicle::statClass() const {
    return config().intForKey("vehicle[%d].statClass", type());
}

std::string OwnedVehicle::name() const {
    return config().stdStringForKey("vehicle[%d].name", type());
}

std::string OwnedVehicle::coreStat() const {
    return config().stdStringForKey("vehicle[%d].coreStat", type());
}

bool OwnedVehicle::isBreedingParent() const {
    return userData().breedingVehicleIndex() >= 0 &&
           (m_slot == userData().getBreedVehicleIndexParent1() || m_slot == userData().getBreedVehicleIndexParent2());
}

// Not by way of the percentage, whose rounding could make the card's price differ from the one that is charged.
int OwnedVehicle::feedPrice() const {
    // Converted before dividing, since whole numbers would give 0. With 30 of 120 points earned is
    // 0.25, and the price is asked for the remaining 0.75.
    const float earned = float(userData().getVehicleExp(m_slot)) / float(app::maxVehicleExp(level()));
    return app::mysteryHerbPriceForLevel(level(), 1 - earned);
}

float OwnedVehicle::expPercent() const {
    return canBeFed() ? static_cast<float>(userData().getVehicleExp(m_slot) * 100.0 / app::maxVehicleExp(level()))
                      : 100;
}

int OwnedVehicle::attackPowerAt(int level) const {
    return static_cast<int>(float(app::convertToPublicValue(attackBase(level))) * userData().getVehiclePower(m_slot));
}

int OwnedVehicle::calcEggPointToAdd() const {
    // Both indexes are checked before the table is read. Rareness 1 with rank 2 gives 7000.
    const bool isListed = isRank(rank()) && rareness() >= 0 && rareness() < std::ssize(kEggPointWorth);
    return isListed ? kEggPointWorth[rareness()][rank()] : 0;
}

std::string_view OwnedVehicle::rankLetter(int rank) {
    return isRank(rank) ? kRankLetters[static_cast<std::size_t>(rank)] : "?";
}
