#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

/// One of the player's vehicles as the garage sees it: a slot of the player's data joined with the configuration of
/// its type, and the figures that follow from both. It holds only the slot, so it is never out of date.
class OwnedVehicle {
public:
    static constexpr int kNoSlot = -1;
    static constexpr int kMaxLevel = 15;
    static constexpr int kTopRank = 3;

    explicit OwnedVehicle(int slot) : m_slot(slot) {}
    /// The vehicle whose slot a node carries.
    static OwnedVehicle carriedBy(const engine::Node* node);
    /// All but an unhatched one: by falling priority of their types, then by slot.
    static std::vector<OwnedVehicle> listAll();

    bool operator==(const OwnedVehicle&) const = default;

    int slot() const { return m_slot; }
    /// For a node to carry.
    engine::Object* boxedSlot() const;
    /// False for an empty slot, and for a type that this version of the game does not know.
    bool exists() const;

    int type() const;
    int rank() const;
    int level() const;
    int rareness() const;
    int statClass() const;
    std::string name() const;
    std::string coreStat() const;
    bool isBreedingParent() const;

    bool canBeFed() const { return level() < kMaxLevel; }
    /// The gold for the experience that is missing to the next level.
    int feedPrice() const;
    float expPercent() const;
    /// As shown to the player.
    int attackPowerAt(int level) const;
    /// The egg points that giving it up earns, and on which a hybrid's bonus is reckoned. 0 for a rank or a rareness
    /// that has no worth.
    int calcEggPointToAdd() const;

    static std::string_view rankLetter(int rank);

private:
    int m_slot;
};
