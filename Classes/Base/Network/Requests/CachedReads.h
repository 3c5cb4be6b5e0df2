#pragma once

#include "Base/Network/Requests/RequestFamily.h"

namespace ov {

/// The lists that the screens show: rankings, invitations, mail. A reply is served again, at once, for an hour, and
/// other requests patch it in place. A list is null when it could not be had; the rows are dictionaries.
class CachedReads : protected RequestFamily {
public:
    using ListCallback = std::function<void(engine::Array* rows)>;
    /// The number is -1 when the list is null.
    using CountedListCallback = std::function<void(int number, engine::Array* rows)>;

    /// This week's friends ranking, with the seconds that were left of the week when it was read.
    void getUsers(Requester owner, CountedListCallback callback, bool forceRefresh = false);
    /// The open invitations, with the number of all that were ever sent.
    void getInvitations(Requester owner, CountedListCallback callback);
    void getGlobalBestScore(Requester owner, std::function<void(ResultCode, engine::Array* ranks)> callback,
                            bool forceRefresh = false);
    void getGifts(Requester owner, ListCallback callback, bool forceRefresh = false);
    /// Never cached.
    void getNotice(Requester owner, ListCallback callback);
    void getSchoolRank(Requester owner, ListCallback callback, bool forceRefresh = false);
    /// The platform's friends who can be invited.
    void getNotAppUsers(Requester owner, ListCallback callback, bool forceRefresh = false);

    /// Last week's ranking, handed out once; null when there is none.
    engine::Array* getLastrank();
    engine::Dictionary* getUserByAccountId(std::string_view accountId) const;
    bool getIsUserInvitedByAccountId(std::string_view accountId) const;
    int getTotalInvitationCount() const;

    static bool compareUserScore(const Record& a, const Record& b) { return a.integer("score") > b.integer("score"); }

protected:
    explicit CachedReads(Client& client) : RequestFamily(client) {}

private:
    /// Null while not connected.
    Record lookUp(const char* name) const;

    template <class T>
    T* servable(const char* name, bool forceRefresh) const;

    /// Hands over the cached or a new reply that holds the list; a null one on failure.
    void readList(const char* name, const char* listKey, bool forceRefresh, RequestPipeline::ReplyHandler handler);
};

} // namespace ov
