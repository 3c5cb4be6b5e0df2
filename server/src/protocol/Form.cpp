/*
 * Checks and reads a request's parameters; an absent one counts as empty text, which fails as an
 * integer but passes as a text that may have length 0.
 */
#include "protocol/Form.h"

#include <charconv>

namespace server {

std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // For "12a" from_chars succeeds with 12 but stops before the end; a number beyond 64 bits sets
    // the error.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

bool Form::satisfies(const Field& field) const {
    const std::string value = text(field.name);
    const auto measure = field.kind == Field::Kind::Integer ? parseInteger(value) : std::ssize(value);
    return measure && *measure >= field.least && *measure <= field.most && value.find('\0') == std::string::npos;
}

std::string Form::text(const std::string& name) const {
    const auto found = m_values.find(name);
    return found == m_values.end() ? std::string() : found->second;
}

} // namespace server
