/*
 * Signs requests, posts them as forms and hands each reply back, or null if its login has ended.
 * Reads leave at once through send or ask. Writes wait in m_writes: dispatchFirstWrite sends the
 * front one, and finishFirstWrite tests its revision, runs its handler, removes it and dispatches
 * the next.
 */
#include "Base/Network/RequestPipeline.h"

#include "Android/OVNetworkForAndroid.h"
#include "Base/Account/OVAccount.h"
#include "Base/Network/Protocol.h"
#include "DataManager/UserData.h"

#include <algorithm>

namespace ov {

ResultCode Request::resultOf(const Record& reply) const {
    // Raises a code below Failed to Failed and passes the others unchanged.
    return keepsNegativeCode ? reply.code() : std::max(reply.code(), ResultCode::Failed);
}

bool RequestPipeline::isAuthenticated() const {
    return m_isAuthenticated && m_accountId == OVAccount::sharedAccount()->getId();
}

void RequestPipeline::setAuthenticated(bool isAuthenticated) {
    m_isAuthenticated = isAuthenticated;
    m_accountId = OVAccount::sharedAccount()->getId();
}

void RequestPipeline::endLogin() {
    m_isAuthenticated = false;
    m_isConnected = false;
    ++m_login;
}

std::string RequestPipeline::urlOf(std::string_view name) {
    return protocol::baseUrl().append("/").append(name);
}

// The key list is copied first, because the loop may rewrite entries of the dictionary it came
// from.
void RequestPipeline::sign(std::string_view name, engine::Dictionary& params) const {
    // The server can check only what reaches it, so a value that the transport must cut short is signed cut short.
    for (const std::string& key : std::vector(params.keys())) {
        std::string sent = OVNetworkForAndroid::asSent(params.text(key));
        if (sent != params.text(key))
            params.setText(key, std::move(sent));
    }
    protocol::sign(params, name, OVAccount::sharedAccount()->getId(), m_serverToken);
}

void RequestPipeline::post(const Request& request, ReplyHandler handler) {
    if (request.isSigned)
        sign(request.name, *request.form.dictionary());
    // The login count is copied at sending. If endLogin has raised it since, say from 2 to 3, the
    // handler still runs, but with null.
    OVNetworkForAndroid::sharedNetworkForAndroid()->requestFormData(
        urlOf(request.name), request.form.dictionary(),
        [this, login = m_login, handler = std::move(handler)](engine::Dictionary* reply) {
            if (handler)
                handler(login == m_login ? reply : nullptr);
        });
}

void RequestPipeline::send(const Request& request, ReplyHandler handler) {
    if (isConnected())
        post(request, std::move(handler));
    else if (handler)
        handler({});
}

void RequestPipeline::ask(const Request& request, ResultHandler handler) {
    send(request, [=](const Record& reply) { handler(request.resultOf(reply), reply); });
}

void RequestPipeline::write(Request request, ResultHandler handler) {
    if (!isConnected())
        return handler(ResultCode::Failed, {});
    m_writes.push_back({std::move(request), std::move(handler), m_login});
    // A size of 1 means that the queue was empty and nothing is under way. Otherwise
    // finishFirstWrite comes to this write in its turn.
    if (m_writes.size() == 1)
        dispatchFirstWrite();
}

void RequestPipeline::write(Request request, ReplyHandler apply, Delivery<ResultCode> deliver) {
    write(std::move(request), [=](ResultCode result, const Record& reply) {
        if (result == ResultCode::Ok && apply)
            apply(reply);
        deliver(result);
    });
}

void RequestPipeline::dispatchFirstWrite() {
    // Read only now, because the write before this one may have moved the revision on.
    const int revision = UserData::sharedUserData()->getRevision();
    if (m_writes.front().login != m_login)
        return finishFirstWrite(revision, {});
    OVNetworkForAndroid::sharedNetworkForAndroid()->setRevision(revision);
    send(m_writes.front().request, [this, revision](const Record& reply) { finishFirstWrite(revision, reply); });
}

void RequestPipeline::finishFirstWrite(int sentRevision, const Record& reply) {
    // It stays in the queue while its handler runs, so that a write made by the handler takes its place in line.
    const Write& write = m_writes.front();
    ResultCode result = write.request.resultOf(reply);
    const Request::Revision rule = write.request.revision;
    // NextOrNone lets a reply without a revision pass, but one that carries it must meet the same
    // test as Next.
    const bool isTested =
        rule == Request::Revision::Next || (rule == Request::Revision::NextOrNone && reply.has("revision"));
    if (result == ResultCode::Ok && isTested) {
        // If 41 was sent, only 42 is accepted; 41 or 43 turns Ok into Failed, so `apply` is
        // skipped. Adding in 64 bits keeps the largest int from overflowing.
        if (reply.integer64("revision") == std::int64_t{sentRevision} + 1)
            UserData::sharedUserData()->setRevision(reply.integer("revision"));
        else
            result = ResultCode::Failed;
    }
    // The handler may queue more writes: push_back on a deque leaves the reference to the front
    // valid, and with the size above 1 they do not dispatch themselves.
    write.handler(result, reply);

    m_writes.pop_front();
    if (!m_writes.empty())
        dispatchFirstWrite();
}

} // namespace ov
