/*
 * Serves lists from the cache while they are fresh, and otherwise fetches them from the server or
 * the platform and stores the result before handing it over. Failed reads are not stored, so an
 * older entry stays for the lookups at the end, which ignore its age. The friends ranking under
 * cached::kUsers is shared most widely: it answers getUsers and getUserByAccountId, filters
 * getNotAppUsers, and carries last week's list for getLastrank.
 */
#include "Base/Network/Requests/CachedReads.h"

#include "Base/Account/OVAccount.h"
#include "Base/Network/Requests/UserRows.h"
#include "engine/core/Log.h"

namespace ov {
namespace {

/// A list read need not carry a code, but one that refuses must not pass for an empty list.
bool isListReply(const Record& reply, const char* listKey) {
    return reply.has("code") ? reply.code() == ResultCode::Ok : reply.list(listKey) != nullptr;
}

// Tells a failed read (-1) from a reply whose number is 0.
int numberOf(const Record& reply, const char* key) {
    return reply ? reply.integer(key) : -1;
}

} // namespace

Record CachedReads::lookUp(const char* name) const {
    // Takes the entry whatever its age, unlike servable.
    return pipeline().isConnected() ? cache().record(name) : Record();
}

template <class T>
T* CachedReads::servable(const char* name, bool forceRefresh) const {
    // Null stands for four cases: not connected, a forced refresh, no entry, or one that is too
    // old. Callers that would go on to the platform must therefore test the connection themselves.
    return pipeline().isConnected() && !forceRefresh ? cache().fresh<T>(name) : nullptr;
}

void CachedReads::readList(const char* name, const char* listKey, bool forceRefresh,
                           RequestPipeline::ReplyHandler handler) {
    if (auto* stored = servable<engine::Dictionary>(name, forceRefresh))
        return handler(stored);
    pipeline().send({name}, [=, this](const Record& reply) {
        // A null reply, which send also gives when not connected, fails here too, as it has
        // neither a code nor the list.
        if (!isListReply(reply, listKey))
            return handler({});
        // Stored before the handler runs, so that lookups made from it already see the new reply.
        cache().store(name, reply.dictionary());
        handler(reply);
    });
}

void CachedReads::getUsers(Requester owner, CountedListCallback callback, bool forceRefresh) {
    // Given a null record, this delivers -1 and a null list, so every failure below can end in
    // answer({}).
    const auto answer = [deliver = Delivery(owner, std::move(callback))](const Record& reply) {
        deliver(numberOf(reply, "remaining_seconds"), reply.list("users"));
    };
    // Without the second test, a disconnected call would still ask the platform for friends, only
    // for send to refuse the request afterwards.
    if (auto* stored = servable<engine::Dictionary>(cached::kUsers, forceRefresh); stored || !pipeline().isConnected())
        return answer(stored);

    // The friends are held by a Ref that the inner lambda copies, which keeps the list alive until
    // the server has replied.
    const auto request = [=, this](engine::Ref<engine::Array> friends) {
        if (!friends)
            return answer({});
        pipeline().send({cached::kUsers, {{"account_ids", joinAccountIds(friends)}}}, [=, this](const Record& reply) {
            if (!isListReply(reply, "users"))
                return answer({});
            // The merged rows replace the server's in the reply itself, so the cache and the
            // caller get the same list.
            reply.setObject("users", mergeUserRows(reply.list("users"), friends));
            cache().store(cached::kUsers, reply.dictionary());
            answer(reply);
        });
    };
    OVAccount::sharedAccount()->getAppFriends(client().self, request, forceRefresh);
}

void CachedReads::getInvitations(Requester owner, CountedListCallback callback) {
    readList(cached::kInvitations, "invitations", false,
             [deliver = Delivery(owner, std::move(callback))](const Record& reply) {
                 deliver(numberOf(reply, "total_invitation_count"), reply.list("invitations"));
             });
}

void CachedReads::getGifts(Requester owner, ListCallback callback, bool forceRefresh) {
    readList(cached::kGifts, "gifts", forceRefresh,
             [deliver = Delivery(owner, std::move(callback))](const Record& reply) { deliver(reply.list("gifts")); });
}

void CachedReads::getGlobalBestScore(Requester owner, std::function<void(ResultCode, engine::Array*)> callback,
                                     bool forceRefresh) {
    const Delivery deliver(owner, std::move(callback));
    if (const Record stored = servable<engine::Dictionary>(cached::kGlobalRanks, forceRefresh))
        return deliver(ResultCode::Ok, stored.list("global_ranks"));
    pipeline().send({cached::kGlobalRanks}, [=, this](const Record& reply) {
        // Stricter than isListReply: a reply without an Ok code is a failure here even if it holds
        // a list, and its code goes to the caller.
        if (reply.code() != ResultCode::Ok)
            return deliver(reply.code(), nullptr);
        cache().store(cached::kGlobalRanks, reply.dictionary());
        deliver(ResultCode::Ok, reply.list("global_ranks"));
    });
}

void CachedReads::getNotice(Requester owner, ListCallback callback) {
    // Although unsigned, this goes through send, so the list is null while not connected.
    pipeline().send({.name = "notice", .isSigned = false}, [deliver = Delivery(owner, std::move(callback))](
                                                               const Record& reply) { deliver(reply.list("list")); });
}

void CachedReads::getSchoolRank(Requester owner, ListCallback callback, bool forceRefresh) {
    const Delivery deliver(owner, std::move(callback));
    // The entry is the array itself, not a reply around it, hence the different type asked of the
    // cache.
    if (auto* stored = servable<engine::Array>(cached::kSchoolRank, forceRefresh); stored || !pipeline().isConnected())
        return deliver(stored);
    const auto receive = [=, this](engine::Array* players) {
        if (players)
            cache().store(cached::kSchoolRank, players);
        deliver(players);
    };
    OVAccount::sharedAccount()->getSchoolRank(client().self, receive, forceRefresh);
}

void CachedReads::getNotAppUsers(Requester owner, ListCallback callback, bool forceRefresh) {
    const Delivery deliver(owner, std::move(callback));
    if (auto* stored = servable<engine::Array>(cached::kNotAppUsers, forceRefresh); stored || !pipeline().isConnected())
        return deliver(stored);
    // The ranking is taken when the call is made, whatever its age. If there is none, findRow
    // finds nobody and all the friends count as invitable.
    const auto receive = [=, this, ranking = cache().record(cached::kUsers)](engine::Array* friends) {
        if (!friends)
            return deliver(nullptr);
        auto* invitable = engine::Array::create();
        for (const Record& person : Record::rowsOf(friends)) {
            // The ranking is searched anew for each friend, so 100 friends against 50 players can
            // take 5000 comparisons.
            if (const Record player = ranking.findRow("users", "user_id", person.text("user_id")))
                engine::log("excluded = %s", player.text("name").c_str());
            else
                invitable->add(person.dictionary());
        }
        cache().store(cached::kNotAppUsers, invitable);
        deliver(invitable);
    };
    OVAccount::sharedAccount()->getNotAppFriends(client().self, receive, forceRefresh);
}

engine::Array* CachedReads::getLastrank() {
    // Handshake::receiveState puts the list into this entry. It is read past lookUp, so it can be
    // had without a connection.
    const Record ranking = cache().record(cached::kUsers);
    engine::Array* lastWeek = ranking.list("prev_week_users");
    if (lastWeek) {
        lastWeek->autorelease();
        // Emptied in the cached entry, so that a second call finds nothing.
        ranking.setObject("prev_week_users", nullptr);
    }
    return lastWeek;
}

engine::Dictionary* CachedReads::getUserByAccountId(std::string_view accountId) const {
    // The result is the cached row itself, so a change made to it shows in the ranking served
    // next.
    return lookUp(cached::kUsers).findRow("users", "account_id", accountId).dictionary();
}

bool CachedReads::getIsUserInvitedByAccountId(std::string_view accountId) const {
    return bool(lookUp(cached::kInvitations).findRow("invitations", "receiver_account_id", accountId));
}

int CachedReads::getTotalInvitationCount() const {
    return lookUp(cached::kInvitations).integer("total_invitation_count");
}

} // namespace ov
