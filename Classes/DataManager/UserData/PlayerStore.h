#pragma once

#include "engine/core/Dictionary.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The in-memory copy of what the game server owns: scrambled texts under scrambled keys, never written to the device.
/// The server's keys begin with their type ("i.", "f.", "b.", "s."); keys without one belong to this launch.
class PlayerStore {
public:
    PlayerStore() = default;
    PlayerStore(const PlayerStore&) = delete;
    PlayerStore& operator=(const PlayerStore&) = delete;

    int getIntegerForKey(std::string_view key, int fallback = 0) const;
    float getFloatForKey(std::string_view key, float fallback = 0) const;
    double getDoubleForKey(std::string_view key, double fallback = 0) const;
    bool getBoolForKey(std::string_view key, bool fallback = false) const;
    std::string getStringForKey(std::string_view key, std::string_view fallback = {}) const;

    void setIntegerForKey(std::string_view key, int value);
    void setFloatForKey(std::string_view key, float value) { setDoubleForKey(key, value); }
    void setDoubleForKey(std::string_view key, double value);
    void setBoolForKey(std::string_view key, bool value) { setStringForKey(key, value ? "1" : "0"); }
    void setStringForKey(std::string_view key, std::string_view value);

    void removeKey(std::string_view key);
    void removeKeys(const std::function<bool(std::string_view key)>& matches);

    /// A new dictionary of the entries whose keys begin with the prefix, unscrambled.
    engine::Dictionary* entriesWithPrefix(std::string_view prefix) const;

    bool getIsGuestMode() const { return getBoolForKey("isGuestMode"); }
    void setIsGuestMode(bool value) { setBoolForKey("isGuestMode", value); }

    /// A number that only an account has: a guest reads 0 and cannot change it.
    int getAccountInteger(std::string_view key) const { return getIsGuestMode() ? 0 : getIntegerForKey(key); }
    void setAccountInteger(std::string_view key, int value);

    /// The scrambled store itself.
    engine::Dictionary* getDictionary() const { return m_entries; }
    void setDictionary(engine::Dictionary* entries);

protected:
    PlayerStore& store() { return *this; }

private:
    std::optional<std::string> find(std::string_view key) const;

    engine::Ref<engine::Dictionary> m_entries = engine::makeRef<engine::Dictionary>();
};

/// Empty, "0" and "false" read as false, every other text as true.
bool parseBool(std::string_view text);
