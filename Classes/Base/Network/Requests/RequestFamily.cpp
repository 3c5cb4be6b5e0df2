/*
 * Gives the request families their common steps: dropping an account's login and cached data,
 * finding the player's own ranking row, and saving challenge progress.
 */
#include "Base/Network/Requests/RequestFamily.h"

#include "Base/Account/OVAccount.h"
#include "DataManager/ChallengeManager.h"
#include "DataManager/UserData.h"

namespace ov {

void Client::leaveAccount() {
    pipeline.endLogin();
    cache.clear();
    OVAccount::sharedAccount()->removeCachedData();
}

Record RequestFamily::ownRankingRow() const {
    return cache().record(cached::kUsers).findRow("users", "account_id", OVAccount::sharedAccount()->getId());
}

void RequestFamily::uploadChallenges(Delivery<ResultCode> deliver) const {
    const Form form = Form().with(UserData::sharedUserData()->getChallenges());
    pipeline().write({.name = "save_challenge", .form = form, .keepsNegativeCode = true}, {}, std::move(deliver));
}

// The event is counted on the device first; a save goes out only when setChallengeValue returns
// true, and nobody is told its result.
void RequestFamily::countForChallenges(ChallengeEvent event, int value) const {
    if (ChallengeManager::sharedChallengeManager()->setChallengeValue(event, value))
        uploadChallenges({});
}

} // namespace ov
