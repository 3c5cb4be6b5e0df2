/*
 * Looks up a request's header by a linear walk over its name and value pairs.
 */
#include "net/HttpMessage.h"

#include <algorithm>
#include <cctype>

namespace server::net {

std::string HttpRequest::header(std::string_view name) const {
    const auto isNamed = [name](const auto& header) {
        return std::ranges::equal(header.first, name, [](char one, char other) {
            // The casts are needed because tolower is undefined for a negative char, and these
            // bytes come from the client.
            return std::tolower(static_cast<unsigned char>(one)) == std::tolower(static_cast<unsigned char>(other));
        });
    };
    const auto found = std::ranges::find_if(headers, isNamed);
    return found == headers.end() ? std::string() : found->second;
}

} // namespace server::net
