#pragma once

#include "DataManager/Challenges/ChallengeEntity.h"

#include <optional>

/// What each type of challenge measures. A type that a rule does not know measures 0.
namespace challenge_rules {

/// For an easy challenge: what the player's belongings are worth to it.
int measureUserData(const ChallengeEntity& challenge);

/// What the run is worth to the challenge; nothing when such a run does not count for it.
std::optional<int> measureRun(const ChallengeEntity& challenge, const FinishedRun& run);

} // namespace challenge_rules
