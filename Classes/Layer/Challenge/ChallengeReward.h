#pragma once

#include "Base/Core/Requester.h"
#include "DataManager/Challenges/ChallengeEntity.h"

#include <functional>

/// Marks a challenge that is done as rewarded, asks the server for its gift, and announces that with the text "reward"
/// or "rewardWithBonus" below `textGroup`; `onAnnounced` runs when the alert closes. Any failure leads to the start
/// scene, whose new login takes the mark back.
void claimChallengeReward(ChallengeEntity* challenge, int skipType, ov::Requester owner, const std::string& textGroup,
                          std::function<void()> onAnnounced);
