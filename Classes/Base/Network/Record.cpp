/*
 * Reads and writes the fields of a reply through the dictionary it holds. The number and flag
 * readers go through text(), so a null record gives them an empty string to parse. child, list and
 * findRow answer null instead, which lets lookups be chained without a check at each step.
 */
#include "Base/Network/Record.h"

#include "DataManager/UserData/PlayerStore.h"
#include "engine/core/Text.h"

namespace ov {

std::vector<Record> Record::rowsOf(const engine::Array* list) {
    if (!list)
        return {};
    const auto rows = list->all<engine::Dictionary>();
    return {rows.begin(), rows.end()};
}

bool Record::has(std::string_view key) const {
    return m_dictionary && m_dictionary->get<engine::Text>(key);
}

std::string Record::text(std::string_view key) const {
    return m_dictionary ? m_dictionary->text(key) : std::string();
}

int Record::integer(std::string_view key) const {
    return engine::parseInt(text(key));
}

std::int64_t Record::integer64(std::string_view key) const {
    return engine::parseInt64(text(key));
}

float Record::number(std::string_view key) const {
    return engine::parseFloat(text(key));
}

bool Record::flag(std::string_view key) const {
    return parseBool(text(key));
}

Record Record::child(std::string_view key) const {
    return m_dictionary ? m_dictionary->get<engine::Dictionary>(key) : nullptr;
}

engine::Array* Record::list(std::string_view key) const {
    return m_dictionary ? m_dictionary->get<engine::Array>(key) : nullptr;
}

Record Record::findRow(std::string_view listKey, std::string_view key, std::string_view value) const {
    // The comparison is between texts, so the value must be spelled as the dictionary holds it.
    // Testing has() first keeps an empty value from matching a row that lacks the key.
    for (const Record& row : rows(listKey))
        if (row.has(key) && row.text(key) == value)
            return row;
    return {};
}

void Record::set(std::string_view key, std::string value) const {
    if (m_dictionary)
        m_dictionary->setText(key, std::move(value));
}

void Record::setObject(std::string_view key, engine::Object* value) const {
    if (m_dictionary)
        m_dictionary->set(key, value);
}

} // namespace ov
