#pragma once

#include "server/Server.h"

#include <array>

namespace stress {

/// A player's goods at one revision, as the game or the server has them. Hammers, which grow with time, are left out.
struct Books {
    static constexpr std::array kKeys{"i.gold",
                                      "i.gemNumber",
                                      "i.eggPoint",
                                      "i.goddessBlessNumber",
                                      "i.maxComboItemNumber",
                                      "i.phoenixProtectNumber",
                                      "i.emergencyEjectionNumber",
                                      "i.emergencyJumpNumber"};

    /// Of whoever is logged in.
    static Books ofGame();
    static Books ofServer(server::TestHooks& server, std::int64_t account);

    std::string describe() const;
    /// Fails the launch unless the two are the same.
    void requireEqual(const Books& other, std::string_view ownName, std::string_view otherName) const;
    bool operator==(const Books&) const = default;

    std::int64_t account = 0;
    int revision = 0;
    std::array<int, kKeys.size()> goods{};
};

/// Whether the game has loaded a player's data from the server.
bool isLoggedIn();

} // namespace stress
