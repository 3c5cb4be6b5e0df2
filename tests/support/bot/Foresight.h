#pragma once

#include "support/bot/Glimpse.h"

// The bot's judgement: it plays the next second or two in its head, once for each way of timing its jumps.
namespace support::foresight {

/// Whether no later jump, nor staying put, does as well as a jump `delay` seconds from now. An `eager` player jumps
/// whenever that is safe.
bool isTimeToJump(const Glimpse& seen, float delay, bool eager);

/// Whether a blow struck `delay` seconds from now would land.
bool isTimeToStrike(const Glimpse& seen, float delay);

} // namespace support::foresight
