#pragma once

#include "engine/files/Settings.h"

#include <string>
#include <string_view>
#include <vector>

namespace ov {

/// The settings that live on the device and survive restarts. By convention a key begins with its type: "i." for an
/// integer, "f." for a float, "b." for a flag and "s." for a text. An absent key reads as the caller's fallback.
class OVUserDefault {
public:
    static OVUserDefault* sharedUserDefault();

    void setBoolForKey(std::string_view key, bool value) { m_store.setBool(key, value); }
    void setIntegerForKey(std::string_view key, int value) { m_store.setInt(key, value); }
    void setFloatForKey(std::string_view key, float value) { m_store.setFloat(key, value); }
    void setDoubleForKey(std::string_view key, double value) { m_store.setDouble(key, value); }
    void setStringForKey(std::string_view key, std::string_view text) { m_store.setString(key, std::string(text)); }

    bool getBoolForKey(std::string_view key, bool fallback = false) const { return m_store.getBool(key, fallback); }
    int getIntegerForKey(std::string_view key, int fallback = 0) const { return m_store.getInt(key, fallback); }
    float getFloatForKey(std::string_view key, float fallback = 0) const { return m_store.getFloat(key, fallback); }
    double getDoubleForKey(std::string_view key, double fallback = 0) const { return m_store.getDouble(key, fallback); }
    std::string getStringForKey(std::string_view key, std::string_view fallback = {}) const {
        return m_store.getString(key, fallback);
    }

    void removeObjectForKey(std::string_view key) { m_store.remove(key); }
    /// Every stored key, whatever characters it has.
    std::vector<std::string> getKeys() const { return m_store.keys(); }

    /// Writes now what would otherwise be written at the end of the frame.
    void flush() { m_store.flush(); }
    /// Prints nothing: the settings include a purchase receipt.
    void dump() const {}

private:
    OVUserDefault() = default;

    engine::Settings& m_store = engine::Settings::instance();
};

} // namespace ov
