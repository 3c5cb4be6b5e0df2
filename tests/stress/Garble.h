#pragma once

#include "stress/Dice.h"

#include <string>

namespace stress {

/// The JSON text with some of its values, at any depth, left out or replaced by values of other types.
std::string garble(const std::string& json, Dice& dice);

} // namespace stress
