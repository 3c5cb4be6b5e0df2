/*
 * Marks the challenge first and asks the server second, so the reply only has to compare bonus
 * rates and choose the text to announce.
 */
#include "Layer/Challenge/ChallengeReward.h"

#include "Base/Config/OVConfig.h"
#include "Base/Network/OVNetwork.h"
#include "DataManager/ChallengeManager.h"
#include "Layer/Common/Alerts.h"
#include "Layer/Common/ServerReply.h"

void claimChallengeReward(ChallengeEntity* challenge, int skipType, ov::Requester owner, const std::string& textGroup,
                          std::function<void()> onAnnounced) {
    ChallengeManager* challenges = ChallengeManager::sharedChallengeManager();
    // These values are copied into the callback, which therefore never touches the challenge
    // itself.
    const GiftType gift = challenge->getGiftType();
    const int amount = challenge->getGiftAmount();
    const int score = challenge->score;
    // Read before the mark is set, since the reply compares against it: a rise from 0.10 to 0.12
    // announces the bonus text with 12.
    const float rateBefore = challenges->getChallengeBonusRate();
    challenges->setChallengeRewarded(challenge);

    showSpinner();
    ov::OVNetwork::sharedNetwork()->rewardChallenge(skipType, gift, amount, owner, [=](ov::ResultCode code) {
        hideSpinner();
        // On this path onAnnounced is not called.
        if (code != ov::ResultCode::Ok)
            return alertAndReturnToStart("message.loginRequired");
        const std::string giftName = ov::text(ov::KeyPath("lang.giftType[%d]", gift));
        const float rate = challenges->getChallengeBonusRate();
        showAlert(rate > rateBefore ? ov::text(textGroup + ".rewardWithBonus", giftName, amount, score, rate * 100)
                                    : ov::text(textGroup + ".reward", giftName, amount, score),
                  onAnnounced);
    });
}
