#pragma once

#include "Base/Network/ReplyCache.h"
#include "Base/Network/RequestPipeline.h"
#include "DataManager/Challenges/ChallengeEntity.h"

namespace ov {

using ResultCallback = std::function<void(ResultCode)>;

/// The keys of the reply cache, which are the names of the reads.
namespace cached {
inline constexpr const char* kUsers = "get_users";
inline constexpr const char* kInvitations = "get_invitations";
inline constexpr const char* kGlobalRanks = "get_global_best_score";
inline constexpr const char* kGifts = "get_gifts";
inline constexpr const char* kSchoolRank = "get_school_rank";
inline constexpr const char* kNotAppUsers = "get_not_app_users";
} // namespace cached

/// What the families of requests share.
struct Client {
    RequestPipeline pipeline;
    ReplyCache cache;
    /// The owner under which the client itself asks the social platform; it is live for good.
    engine::Object* self = nullptr;

    void leaveAccount();
};

/// The base of each family of OVNetwork's requests.
class RequestFamily {
protected:
    explicit RequestFamily(Client& client) : m_shared(client) {}

    Client& client() const { return m_shared; }
    RequestPipeline& pipeline() const { return m_shared.pipeline; }
    ReplyCache& cache() const { return m_shared.cache; }

    /// The player's row in the cached friends ranking; null when there is none.
    Record ownRankingRow() const;

    void uploadChallenges(Delivery<ResultCode> deliver) const;

    /// Counts an event for the challenges and, if one was waiting for it, saves them in the background.
    void countForChallenges(ChallengeEvent event, int value) const;

private:
    Client& m_shared;
};

} // namespace ov
