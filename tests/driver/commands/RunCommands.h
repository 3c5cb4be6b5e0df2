#pragma once

#include "driver/Command.h"
#include "support/RunSetup.h"

namespace driver {

/// The options of the `run` command, from the argument with that index on.
support::RunSetup readRunSetup(const Call& call, std::size_t from);

} // namespace driver
