#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// Nothing but an optional minus sign and decimal digits.
std::optional<std::int64_t> parseInteger(std::string_view text);

/// What a request demands of one of its parameters.
struct Field {
    enum class Kind { Integer, Text };

    std::string name;
    Kind kind;
    /// Of an integer's value, or of a text's length in bytes.
    std::int64_t least;
    std::int64_t most;
};

inline Field integerField(std::string name, int least = 0, int most = std::numeric_limits<int>::max()) {
    return {std::move(name), Field::Kind::Integer, least, most};
}

/// A text that may be empty may also be absent.
inline Field textField(std::string name, int shortest, int longest) {
    return {std::move(name), Field::Kind::Text, shortest, longest};
}

/// The parameters of a request. A handler reads only those that its fields have vouched for.
class Form {
public:
    using Values = std::map<std::string, std::string>;

    Form() = default;
    explicit Form(Values values) : m_values(std::move(values)) {}

    bool satisfies(const Field& field) const;

    /// Empty when absent.
    std::string text(const std::string& name) const;
    int integer(const std::string& name) const { return int(parseInteger(text(name)).value_or(0)); }
    const Values& values() const { return m_values; }

private:
    Values m_values;
};

} // namespace server
