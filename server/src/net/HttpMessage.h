#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server::net {

/// A request that has arrived whole and within the transport's limits.
struct HttpRequest {
    /// "GET" or "POST".
    std::string method;
    /// As sent: still escaped, and with its query.
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    /// The first value of the header, whose name is matched without regard to case; empty when absent.
    std::string header(std::string_view name) const;
};

/// What goes back. The connection closes after it.
struct HttpReply {
    int status = 200;
    /// No Content-Type header when empty.
    std::string contentType;
    std::string body;
    /// The values of Set-Cookie headers, in order.
    std::vector<std::string> cookies;
    /// Promises a byte of body and hangs up instead: the client sees a connection that broke before the reply was
    /// whole.
    bool breaksOff = false;
};

/// Runs on a worker thread, several at a time, and must not throw.
using HttpHandler = std::function<HttpReply(const HttpRequest&)>;

} // namespace server::net
