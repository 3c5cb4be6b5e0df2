#pragma once

#include "service/Call.h"

namespace server {

/// Whether a parameter claims to be challenge progress or a statistic, which ride along with several requests.
bool isProgressKey(const std::string& key);
/// Copies those parameters into the save. False when one has no such name or value as the game writes.
[[nodiscard]] bool storeProgress(Call& call);

} // namespace server
