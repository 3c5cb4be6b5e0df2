#pragma once

#include <string>
#include <string_view>

// A vehicle's perks in words. `stat` is a name such as "goldBonus"; left out, it is the core stat of the slot's type.

/// Both are empty for an unknown stat.
std::string getCoreStatName(int slot, std::string_view stat = {});
std::string getCoreStatString(int slot, std::string_view stat = {});

/// The speed and the score bonus that every vehicle has, but for the one that is `stat`.
std::string getDefaultStatString(int slot, std::string_view stat = {});
