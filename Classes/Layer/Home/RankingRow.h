#pragma once

#include "Base/Network/Record.h"
#include "engine/core/Color.h"

// What the hub's rankings and its card read from a player's row.

/// The pictures that stand for a player. The skin is a base skin, and a vehicle below 0 is none.
struct PlayerLook {
    int character = 0;
    int skin = 0;
    int vehicle = 0;

    static PlayerLook own();
    /// Of a run on the server. A newer game may have played it, so what this one does not know becomes 0.
    static PlayerLook of(const ov::Record& run);
};

bool isOwnRow(const ov::Record& row);

constexpr engine::Color3 rowColor(bool isOwn) {
    return isOwn ? engine::Color3{118, 31, 26} : engine::Color3{51, 123, 186};
}

/// The title that the row's player wears, or the text under `noTitleKey`.
std::string titleOf(const ov::Record& row, bool isOwn, std::string_view noTitleKey);
