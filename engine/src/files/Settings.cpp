#include "engine/files/Settings.h"

#include "core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/files/FileLimits.h"
#include "engine/files/Files.h"

#include <json/writer.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <type_traits>
#include <vector>

namespace engine {
namespace {

std::string writeJson(const Json::Value& value, const char* indentation) {
    Json::StreamWriterBuilder writer;
    writer["emitUTF8"] = true; // Bytes pass through as they are, valid UTF-8 or not.
    writer["indentation"] = indentation;
    return Json::writeString(writer, value);
}

} // namespace

Settings& Settings::instance() {
    static auto* settings = new Settings;
    return *settings;
}

void Settings::open(std::string path) {
    m_path = std::move(path);
    m_values.clear();
    m_changed = false;
    std::error_code error;
    if (!std::filesystem::exists(m_path, error))
        return;
    const auto content = readFile(m_path, file_limit::kSettingsBytes);
    if (!content || !load(*content)) {
        m_values.clear();
        setDamagedFileAside();
    }
}

// A member that no getter reads, as another build or a hand may leave, costs the player no other setting, and stays for
// whoever wrote it. Only a file that is not an object of settings at all is damaged.
bool Settings::load(const std::string& content) {
    if (const auto root = readJson(content)) {
        if (!root->isObject())
            return false;
        for (auto member = root->begin(); member != root->end(); ++member)
            take(member.name(), *member);
        return true;
    }
    // One member that the reader cannot hold, such as a number past the range of a double, makes it refuse the whole.
    const auto members = outlineMembers(content);
    if (!members)
        return false;
    for (const auto& [name, value] : *members) {
        const auto key = readJson(name);
        if (!key || !key->isString())
            continue;
        if (const auto member = readJson(value))
            take(key->asString(), *member);
        else
            m_values[key->asString()] = Unread{std::string(value)};
    }
    return true;
}

void Settings::take(const std::string& key, const Json::Value& member) {
    if (member.isBool())
        m_values[key] = member.asBool();
    else if (member.type() == Json::realValue)
        m_values[key] = member.asDouble();
    else if (member.isInt())
        m_values[key] = member.asInt();
    else if (member.isString())
        m_values[key] = member.asString();
    else
        m_values[key] = Unread{writeJson(member, "")};
}

void Settings::setDamagedFileAside() {
    std::error_code error;
    std::string aside = m_path + ".damaged";
    for (int n = 2; std::filesystem::exists(aside, error); ++n)
        aside = m_path + ".damaged-" + std::to_string(n);
    std::filesystem::rename(m_path, aside, error);
    if (error) {
        log(LogLevel::Error, "settings", "%s is damaged and cannot be moved; changes will not be saved",
            m_path.c_str());
        m_path.clear();
    } else {
        log(LogLevel::Error, "settings", "%s was damaged and is kept as %s", m_path.c_str(), aside.c_str());
    }
}

template <class T>
const T* Settings::find(std::string_view key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    const auto* value = find<bool>(key);
    return value ? *value : fallback;
}

int Settings::getInt(std::string_view key, int fallback) const {
    const auto* value = find<int>(key);
    return value ? *value : fallback;
}

float Settings::getFloat(std::string_view key, float fallback) const {
    return static_cast<float>(getDouble(key, fallback));
}

double Settings::getDouble(std::string_view key, double fallback) const {
    const auto* value = find<double>(key);
    return value ? *value : fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const auto* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Settings::set(std::string_view key, Value value) {
    // JSON cannot hold these, and one of them must not cost the player the whole file.
    if (const auto* number = std::get_if<double>(&value); number && !std::isfinite(*number))
        return remove(key);
    const auto found = m_values.find(key);
    if (found != m_values.end() && found->second == value)
        return;
    m_values.insert_or_assign(std::string(key), std::move(value));
    m_changed = true;
}

void Settings::remove(std::string_view key) {
    if (const auto found = m_values.find(key); found != m_values.end()) {
        m_values.erase(found);
        m_changed = true;
    }
}

std::vector<std::string> Settings::keys() const {
    std::vector<std::string> names;
    for (const auto& entry : m_values)
        names.push_back(entry.first);
    return names;
}

bool Settings::flush() {
    if (!m_changed)
        return true;
    if (m_path.empty())
        return false;
    Json::Value root(Json::objectValue);
    for (const auto& [key, value] : m_values)
        root[key] = std::visit(
            []<class Plain>(const Plain& plain) {
                // What the reader could not hold, the writer cannot write either: it stays as a null.
                if constexpr (std::is_same_v<Plain, Unread>)
                    return readJson(plain.json).value_or(Json::Value());
                else
                    return Json::Value(plain);
            },
            value);
    m_changed = !writeFileAtomically(m_path, writeJson(root, "\t") + '\n');
    if (m_changed && !m_failureLogged)
        log(LogLevel::Error, "settings", "cannot write %s", m_path.c_str());
    m_failureLogged = m_changed;
    return !m_changed;
}

} // namespace engine
