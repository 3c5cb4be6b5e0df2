/*
 * Turns a request's form, path and cookie header into the values the server works with.
 */
#include "protocol/HttpText.h"

#include <httplib.h>

#include <sstream>

namespace server {

std::optional<Form> parseForm(const std::string& body) {
    httplib::Params params;
    httplib::detail::parse_query_text(body, params);
    Form::Values values(params.begin(), params.end());
    // The map holds one value per name, so a=1&a=2 leaves 1 entry of 2 and is refused.
    return values.size() == params.size() ? std::optional(Form(std::move(values))) : std::nullopt;
}

std::string decodePath(const std::string& path) {
    // False keeps a plus sign as it is; it stands for a space only in forms.
    return httplib::detail::decode_url(path, false);
}

Cookies parseCookies(const std::string& header) {
    Cookies cookies;
    std::istringstream text(header);
    for (std::string name, value; std::getline(text >> std::ws, name, '=') && std::getline(text, value, ';');) {
        if (const auto number = parseInteger(value); number && *number >= 0)
            cookies[name] = *number;
    }
    return cookies;
}

} // namespace server
