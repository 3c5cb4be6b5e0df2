#pragma once

#include "protocol/Form.h"

namespace server {

/// The write counters of an account by name, as one device last heard of them.
using Cookies = std::map<std::string, std::int64_t>;

/// A request, freed of HTTP.
struct Request {
    std::string name;
    Form form;
    std::string accessToken;
    Cookies cookies;
    /// The base URL under which the device reached this server.
    std::string origin;
};

struct Response {
    int status = 200;
    std::string body;
    Cookies cookies;
};

} // namespace server
