#pragma once

#include "storage/SaveData.h"

#include <json/value.h>

#include <array>
#include <optional>

namespace server {

/// What a player can own a number of. The values up to EggPoint are the protocol's gift types.
enum class Good {
    Hammer,
    Gold,
    Gem,
    GoddessBless,
    MaxComboItem,
    PhoenixProtect,
    EmergencyEjection,
    EmergencyJump,
    EggPoint,
    MapSelect,
};

/// The names of one good. The protocol has two for most: the shop's and the mail's.
struct GoodNames {
    const char* config;
    const char* save;
    const char* shop;
    const char* mail;
};

const GoodNames& namesOf(Good good);
/// By its name in the configuration.
std::optional<Good> goodNamed(std::string_view name);

/// A player's goods at one moment, with the hammers that have grown back by then.
class Purse {
public:
    Purse(SaveData& save, const Json::Value& hammerRules, std::int64_t now)
        : m_save(save), m_hammerRules(hammerRules), m_now(now) {}

    std::int64_t count(Good good) const;
    void give(Good good, std::int64_t amount);
    /// False, taking nothing, when there is not enough.
    [[nodiscard]] bool pay(Good good, std::int64_t amount);
    /// Takes as many as there are, up to the amount.
    void useUp(Good good, std::int64_t amount);

    /// Gives the goods among {"gold": 500, "hammer": 3}.
    void giveAll(const Json::Value& goods);
    /// Writes the hammers that have grown back into the save.
    void refillHammers();
    /// Every count under each of its reply keys, and the hammer clock.
    Json::Value totals() const;

private:
    struct Hammers {
        std::int64_t count;
        /// When the wait for the next one began.
        std::int64_t since;
    };

    Hammers hammers() const;
    void set(Good good, std::int64_t amount);

    SaveData& m_save;
    const Json::Value& m_hammerRules;
    std::int64_t m_now;
};

} // namespace server
