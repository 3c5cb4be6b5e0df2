#pragma once

/// A bad value seldom does harm where it is stored. These use the player's data as the screens and a run do.
namespace fuzz {

void useDeviceData();
void useAccountData();

/// Leaves a player who is no guest and owns nothing.
void forgetAccountData();

} // namespace fuzz
