#pragma once

#include "service/Call.h"

namespace server {

/// Nothing when a name occurs twice: the checksum and the handler must see the same value.
std::optional<Form> parseForm(const std::string& body);

/// A request's path with its escapes undone, as the routes see it.
std::string decodePath(const std::string& path);

/// The cookies of a "Cookie" header that hold a count; others are left out.
Cookies parseCookies(const std::string& header);

} // namespace server
