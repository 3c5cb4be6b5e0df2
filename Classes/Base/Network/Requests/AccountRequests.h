#pragma once

#include "Base/Network/Requests/RequestFamily.h"

namespace ov {

/// What the server keeps about the account beside its belongings: the challenges, the review prompt, the week that
/// the player has seen, and the account itself.
class AccountRequests : protected RequestFamily {
public:
    /// The skip type of a challenge that was done rather than skipped for gems.
    static constexpr int kNotSkipped = -1;

    /// Collects the gift of the challenge that ChallengeManager has just marked as rewarded.
    void rewardChallenge(int skipType, GiftType giftType, int giftAmount, Requester owner, ResultCallback callback);
    void saveChallenges(Requester owner = nullptr, ResultCallback callback = {});

    /// On Ok the caller opens the review page.
    void tryReview(Requester owner, ResultCallback callback);
    void saveReviewStatus();

    /// The player has seen last week's ranking.
    void confirmWeek();

    /// Deletes the account, on the platform and then on the server, and with it the device's data.
    void unregister(Requester owner, ResultCallback callback);

protected:
    explicit AccountRequests(Client& client) : RequestFamily(client) {}
};

} // namespace ov
