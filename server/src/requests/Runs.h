#pragma once

#include "service/Call.h"

namespace server {

/// At a new login: a run that was paid for but never began is owed to the player, and the next start is free.
void keepUnplayedRun(Call& call);

} // namespace server
