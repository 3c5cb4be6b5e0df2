#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Json {
class Value;
}

namespace engine {

/// The key-value store that survives restarts. A change reaches the disk at the end of its frame, or at `flush`, all
/// changes of a frame together. Keys and texts may hold any bytes. A key that is absent, or holds another kind of
/// value, reads as the caller's fallback. So does a member of the file that no getter could read, such as a list or a
/// whole number past 32 bits; it is listed among the keys and written back as it was found, until it is set or removed.
/// One that the reader cannot hold at all, such as a number past the range of a double, is read and listed the same,
/// and written back as a null.
class Settings {
public:
    static Settings& instance();

    /// Loads the file. One that cannot be read as a JSON object is set aside under another name, and the store starts
    /// empty.
    void open(std::string path);

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { setDouble(key, value); }
    void setDouble(std::string_view key, double value) { set(key, value); }
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }

    void remove(std::string_view key);
    std::vector<std::string> keys() const;

    /// Writes what changed. False when the file could not be written; the next flush tries again.
    bool flush();

private:
    /// A member of a kind that the getters do not read, in the JSON that it was found as, or as it was written in the
    /// file when the reader could not hold it.
    struct Unread {
        std::string json;
        bool operator==(const Unread&) const = default;
    };
    using Value = std::variant<bool, int, double, std::string, Unread>;

    template <class T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, Value value);
    bool load(const std::string& content);
    void take(const std::string& key, const Json::Value& member);
    void setDamagedFileAside();

    std::string m_path;
    std::map<std::string, Value, std::less<>> m_values;
    bool m_changed = false;
    bool m_failureLogged = false;
};

} // namespace engine
