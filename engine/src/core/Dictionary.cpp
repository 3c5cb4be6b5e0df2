/*
 * Keeps a map of values beside a list of their keys in the order they were set. Both change
 * together, so a key in one is also in the other.
 */
#include "engine/core/Dictionary.h"

#include "engine/core/Text.h"

#include <algorithm>

namespace engine {

Object* Dictionary::at(std::string_view key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : found->second.get();
}

const std::string& Dictionary::text(std::string_view key) const {
    static const std::string kEmpty;
    const Text* value = get<Text>(key);
    return value ? value->str() : kEmpty;
}

// A null value only removes the key. Setting a key again moves it to the end of the key list.
void Dictionary::set(std::string_view key, Object* value) {
    // The key and the value may both belong to the entry that is replaced.
    std::string name(key);
    Ref<Object> held = value;
    remove(name);
    if (!held)
        return;
    m_keys.push_back(name);
    m_values.emplace(std::move(name), std::move(held));
}

void Dictionary::setText(std::string_view key, std::string value) {
    set(key, makeRef<Text>(std::move(value)));
}

void Dictionary::remove(std::string_view key) {
    const auto found = m_values.find(key);
    if (found == m_values.end())
        return;
    // The extracted entry keeps key and value alive until the return, so the value's destructor
    // finds both containers already in step.
    const auto entry = m_values.extract(found);
    m_keys.erase(std::ranges::find(m_keys, entry.key()));
}

void Dictionary::clear() {
    m_keys.clear();
    std::exchange(m_values, {});
}

} // namespace engine
