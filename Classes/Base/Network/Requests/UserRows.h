#pragma once

#include "engine/core/Array.h"

#include <string>

namespace ov {

/// The platform ids of the friends, joined with commas, as the server wants them.
std::string joinAccountIds(const engine::Array* friends);

/// The server knows scores and the platform knows people: gives the server's ranking rows, in a new array, their
/// names and pictures. Rows of anyone but the player and the friends are dropped.
engine::Array* mergeUserRows(const engine::Array* rows, const engine::Array* friends);

} // namespace ov
