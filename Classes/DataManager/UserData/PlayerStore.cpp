/*
 * Keeps every value as a scrambled text in one dictionary, whatever its type. The typed setters
 * turn their value into text and end in setStringForKey, while the typed getters go through find
 * and parse what it returns. A fallback answers only for a missing entry, never for one whose text
 * parses badly.
 */
#include "DataManager/UserData/PlayerStore.h"

#include "DataManager/UserData/DataCipher.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

#include <algorithm>

bool parseBool(std::string_view text) {
    // The comparison is exact, so "False" or "0.0" read as true.
    return !text.empty() && text != "0" && text != "false";
}

std::optional<std::string> PlayerStore::find(std::string_view key) const {
    const auto* stored = m_entries->get<engine::Text>(DataCipher::encryptKey(key));
    if (!stored)
        return std::nullopt;
    // The value is unscrambled with the plain key, as setStringForKey scrambled it, not with the
    // scrambled one.
    return DataCipher::decryptValue(key, stored->str());
}

int PlayerStore::getIntegerForKey(std::string_view key, int fallback) const {
    // The server counts nothing beyond this. Whatever a damaged reply stored, adding to it cannot overflow.
    constexpr int kLargest = 1'000'000'000;
    const auto text = find(key);
    // A stored "2000000000" reads as 1000000000.
    return text ? std::clamp(engine::parseInt(*text), -kLargest, kLargest) : fallback;
}

float PlayerStore::getFloatForKey(std::string_view key, float fallback) const {
    const auto text = find(key);
    return text ? engine::parseFloat(*text) : fallback;
}

double PlayerStore::getDoubleForKey(std::string_view key, double fallback) const {
    const auto text = find(key);
    return text ? engine::parseDouble(*text) : fallback;
}

bool PlayerStore::getBoolForKey(std::string_view key, bool fallback) const {
    const auto text = find(key);
    return text ? parseBool(*text) : fallback;
}

std::string PlayerStore::getStringForKey(std::string_view key, std::string_view fallback) const {
    return find(key).value_or(std::string(fallback));
}

void PlayerStore::setIntegerForKey(std::string_view key, int value) {
    setStringForKey(key, std::to_string(value));
}

void PlayerStore::setDoubleForKey(std::string_view key, double value) {
    // Six decimals are kept: 0.1234567 is stored as "0.123457", and 0.0000001 reads back as 0.
    setStringForKey(key, fmt::format("{:f}", value));
}

void PlayerStore::setStringForKey(std::string_view key, std::string_view value) {
    m_entries->setText(DataCipher::encryptKey(key), DataCipher::encryptValue(key, value));
}

void PlayerStore::setAccountInteger(std::string_view key, int value) {
    if (!getIsGuestMode())
        setIntegerForKey(key, value);
}

void PlayerStore::removeKey(std::string_view key) {
    m_entries->remove(DataCipher::encryptKey(key));
}

void PlayerStore::removeKeys(const std::function<bool(std::string_view)>& matches) {
    // Runs over a copy of the keys, because the loop removes entries from the dictionary.
    for (const std::string& stored : std::vector(m_entries->keys()))
        if (matches(DataCipher::decryptKey(stored)))
            m_entries->remove(stored);
}

engine::Dictionary* PlayerStore::entriesWithPrefix(std::string_view prefix) const {
    auto* entries = engine::Dictionary::create();
    for (const std::string& stored : m_entries->keys())
        if (const std::string key = DataCipher::decryptKey(stored); key.starts_with(prefix))
            entries->setText(key, DataCipher::decryptValue(key, m_entries->text(stored)));
    return entries;
}

void PlayerStore::setDictionary(engine::Dictionary* entries) {
    // Null gives an empty dictionary, since the other methods use m_entries without a check. Given
    // entries must already be scrambled.
    m_entries = entries ? entries : engine::Dictionary::create();
}
