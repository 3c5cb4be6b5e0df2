#pragma once

#include "server/Server.h"
#include "service/Endpoint.h"

#include <mutex>

namespace server {

/// Answers requests, one at a time and each in a transaction of its own: finds the endpoint, checks who asks and
/// what was sent, runs the handler, and has the result on the disk before it is told to anyone.
class Service {
public:
    static std::unique_ptr<Service> open(const Options& options, std::string& error);

    Response answer(const Request& request);
    /// Runs an operator's change in a transaction, between requests.
    bool administer(const std::function<void(Realm& realm, std::int64_t now)>& change);

private:
    Service(const Options& options, Json::Value config);

    Reply admitAndHandle(const Endpoint& endpoint, Call& call, Cookies& cookies);
    /// Loads the caller's data into the call; false when the access is not proven.
    bool admit(const Endpoint& endpoint, Call& call);
    bool reportFailure() const;

    std::mutex m_mutex;
    std::function<std::int64_t()> m_clock;
    Realm m_realm;
    std::map<std::string, Endpoint> m_endpoints;
};

} // namespace server
