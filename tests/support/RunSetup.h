#pragma once

#include "DataManager/GameTypes.h"
#include "server/Server.h"
#include "support/Harness.h"

namespace support {

/// Who runs where, for a run that is started without going through the screens.
struct RunSetup {
    /// A guest has only the choice of the map.
    bool isGuest = false;
    int character = 0;
    /// The character's default one when empty.
    std::optional<int> skin;
    /// Raised to what the difficulty asks for.
    int level = 1;
    int map = 0;
    DifficultyMode difficulty = DifficultyMode::Normal;
    /// A type of vehicle, which is put into the garage's first slot.
    std::optional<int> vehicle;
    /// Further values of the account, under UserData's keys.
    server::UserData belongings;
    /// Makes the run's luck independent of what was played before it.
    std::optional<std::uint32_t> seed;
};

/// Gives the player what the setup names, on the server too, logs in afresh, and enters the run at its intro. Gives
/// what went wrong, or nothing.
std::optional<std::string> startRun(Harness& game, const RunSetup& setup);

} // namespace support
