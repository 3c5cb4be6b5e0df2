#pragma once

#include "support/Harness.h"

namespace support {

/// Marks the story and the tutorial as seen on this device.
void skipIntroduction();

/// Plays the real launch, from the logo or the title screen to the home scene, with the introduction skipped and the
/// server's greetings off. Whatever news still comes up on the way is closed. False when the home was not reached.
bool logIn(Harness& game);

} // namespace support
