#pragma once

#include "Base/Network/ResultCode.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"

#include <cstdint>

namespace ov {

/// A reply of the server, or a row in one, read by key. It is a handle: copies share the dictionary. It may be null,
/// which is what no reply is, and then reads like an empty one. A value of the wrong kind reads as missing.
class Record {
public:
    Record(engine::Dictionary* dictionary = nullptr) : m_dictionary(dictionary) {}
    static Record create() { return engine::makeRef<engine::Dictionary>().get(); }

    /// The elements of a list that are dictionaries; none for null.
    static std::vector<Record> rowsOf(const engine::Array* list);

    explicit operator bool() const { return m_dictionary != nullptr; }
    engine::Dictionary* dictionary() const { return m_dictionary; }

    /// Whether there is a text under the key.
    bool has(std::string_view key) const;
    std::string text(std::string_view key) const;
    int integer(std::string_view key) const;
    std::int64_t integer64(std::string_view key) const;
    float number(std::string_view key) const;
    bool flag(std::string_view key) const;
    ResultCode code() const { return ResultCode{integer("code")}; }

    Record child(std::string_view key) const;
    engine::Array* list(std::string_view key) const;
    std::vector<Record> rows(std::string_view key) const { return rowsOf(list(key)); }
    /// The first row of the list under `listKey` whose `key` holds the text; null when there is none.
    Record findRow(std::string_view listKey, std::string_view key, std::string_view value) const;

    // Nothing happens to a null record.
    void set(std::string_view key, std::string value) const;
    void set(std::string_view key, int value) const { set(key, std::to_string(value)); }
    void setObject(std::string_view key, engine::Object* value) const;

private:
    engine::Ref<engine::Dictionary> m_dictionary;
};

} // namespace ov
