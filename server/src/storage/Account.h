#pragma once

#include <cstdint>
#include <string>

namespace server {

using AccountId = std::int64_t;

/// The sender of every mail that does not come from a friend.
constexpr AccountId kOperator = 1;

/// Stored in the database: append only.
enum class AccountKind {
    Newcomer, ///< Known to the platform, but has not entered the game yet.
    Player,
    Leaving, ///< Has left the platform; the game's data is about to be deleted.
    Rival,
    Invitee,
};

/// Who ran, in what and on what.
struct Loadout {
    int character = 0;
    int skin = 0;
    int level = 1;
    int vehicleSlot = -1;
    int vehicleType = -1;
    int vehicleLevel = 1;

    bool operator==(const Loadout&) const = default;
};

/// What others may see of a person: one record serves the platform and the game's rankings.
/// A week's scores roll over when they are read, so the turn of the week costs nothing.
struct Account {
    AccountId id = 0;
    AccountKind kind = AccountKind::Newcomer;
    std::string nickname;
    std::string portrait;
    std::string school;
    std::int64_t seenAt = 0;
    bool acceptsGifts = true;
    int title = -1;
    /// The week of the last recorded run, with its score and that of the week before it.
    std::int64_t week = 0;
    int weekScore = 0;
    int previousScore = 0;
    int bestScore = 0;
    int schoolScore = 0;
    /// How far below its best a rival's weekly score may fall.
    int swingPercent = 0;
    /// Of the best run of `week`.
    Loadout loadout;

    /// Known for the current week and the one before it.
    int scoreInWeek(std::int64_t number) const;
    void recordRun(std::int64_t currentWeek, int score, const Loadout& used);

    bool operator==(const Account&) const = default;
};

} // namespace server
