#pragma once

#include "Base/Network/Delivery.h"
#include "Base/Network/Form.h"
#include "Base/Network/Record.h"

#include <deque>

namespace ov {

struct Request {
    /// What the success of a write must say of the revision.
    enum class Revision { Next, NextOrNone, Anything };

    std::string name;
    Form form;
    bool isSigned = true;
    /// Whether a code below 0 reaches the caller as it is, rather than as Failed.
    bool keepsNegativeCode = false;
    Revision revision = Revision::Next;

    /// The reply's code as the caller gets it.
    ResultCode resultOf(const Record& reply) const;
};

/// The road that every request takes to the game server, and the state of the login that it is sent under.
///
/// The server counts an account's writes, and answers each with the next revision. A reply with any other revision
/// means that the device's data is stale: nothing of it is applied. Writes therefore go out one at a time, each
/// expecting the successor of the revision that the device has when its turn comes.
class RequestPipeline {
public:
    /// The reply is null when there was none, or when the login ended meanwhile.
    using ReplyHandler = std::function<void(const Record& reply)>;
    using ResultHandler = std::function<void(ResultCode result, const Record& reply)>;

    /// A login lasts only while the platform still has the account that it was made for.
    bool isAuthenticated() const;
    bool isConnected() const { return m_isConnected && isAuthenticated(); }
    void setAuthenticated(bool isAuthenticated);
    void setConnected(bool isConnected) { m_isConnected = isConnected; }
    void setServerToken(std::string token) { m_serverToken = std::move(token); }

    /// From now on nothing is sent, and no reply is applied, under the present login.
    void endLogin();

    static std::string urlOf(std::string_view name);
    void sign(std::string_view name, engine::Dictionary& params) const;

    /// Sends whether connected or not.
    void post(const Request& request, ReplyHandler handler = {});

    /// Sends only when connected; otherwise the handler hears of no reply at once.
    void send(const Request& request, ReplyHandler handler = {});

    /// The same, for a request that ends in a result code.
    void ask(const Request& request, ResultHandler handler);

    /// Sends under the revision rule. When the result is Ok, the new revision is stored by the time the handler runs.
    void write(Request request, ResultHandler handler);

    /// The usual write: `apply` takes over the values of a success, and then the result is delivered.
    void write(Request request, ReplyHandler apply, Delivery<ResultCode> deliver);

private:
    struct Write {
        Request request;
        ResultHandler handler;
        int login;
    };

    void dispatchFirstWrite();
    void finishFirstWrite(int sentRevision, const Record& reply);

    bool m_isAuthenticated = false;
    bool m_isConnected = false;
    std::string m_accountId;
    std::string m_serverToken;
    /// Counts ended logins, to tell which one a late reply belongs to.
    int m_login = 0;
    /// The first is under way.
    std::deque<Write> m_writes;
};

} // namespace ov
