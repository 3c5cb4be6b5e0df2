/*
 * Reads numbers out of stored texts, and picks out entries by how their keys begin.
 */
#include "storage/SaveData.h"

#include "protocol/Form.h"

namespace server {

std::string SaveData::text(const std::string& key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::string() : found->second;
}

std::int64_t SaveData::number(const std::string& key, std::int64_t fallback) const {
    return parseInteger(text(key)).value_or(fallback);
}

void SaveData::eraseStartingWith(const std::string& prefix) {
    std::erase_if(m_values, [&](const auto& entry) { return entry.first.starts_with(prefix); });
}

SaveData::Values SaveData::clientValues() const {
    Values values = m_values;
    // Keeps keys whose first dot is at index 1: "i.gold" stays, while "run.state", with its dot at
    // 3, goes, as does a key without a dot.
    std::erase_if(values, [](const auto& entry) { return entry.first.find('.') != 1; });
    return values;
}

} // namespace server
