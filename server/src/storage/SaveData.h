#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace server {

/// A player's saved game. Keys with a type prefix ("i.gold") are the client's own and reach it as they are;
/// the other keys ("run.state") are the server's book-keeping and stay here.
class SaveData {
public:
    using Values = std::map<std::string, std::string>;

    bool has(const std::string& key) const { return m_values.contains(key); }
    std::string text(const std::string& key) const;
    std::int64_t number(const std::string& key, std::int64_t fallback = 0) const;
    int integer(const std::string& key, int fallback = 0) const { return int(number(key, fallback)); }

    void setText(const std::string& key, std::string value) { m_values[key] = std::move(value); }
    void setNumber(const std::string& key, std::int64_t value) { setText(key, std::to_string(value)); }
    void erase(const std::string& key) { m_values.erase(key); }
    void eraseStartingWith(const std::string& prefix);

    const Values& values() const { return m_values; }
    Values clientValues() const;

    bool operator==(const SaveData&) const = default;

private:
    Values m_values;
};

} // namespace server
