#pragma once

#include "engine/core/Object.h"

#include <string>
#include <string_view>

namespace engine {

/// An immutable UTF-8 text that can stand in an Array or a Dictionary. Every scalar read from JSON is one, and is
/// parsed when it is asked for as a number.
class Text : public Object {
public:
    explicit Text(std::string value) : m_value(std::move(value)) {}
    static Text* create(std::string value) { return engine::create<Text>(std::move(value)); }

    const std::string& str() const { return m_value; }
    const char* c_str() const { return m_value.c_str(); }

    /// The text with each backslash-n pair turned into a newline; lives as long as this object.
    const std::string& unescaped() const;

    int toInt() const;
    std::int64_t toInt64() const;
    float toFloat() const;
    double toDouble() const;

    bool isEqual(const Object* other) const override;

private:
    std::string m_value;
    mutable std::unique_ptr<std::string> m_unescaped;
};

/// The number that a text starts with (after blanks and a sign), or 0. Integers saturate; a floating-point result is
/// always finite. The locale plays no role.
int parseInt(std::string_view text);
std::int64_t parseInt64(std::string_view text);
double parseDouble(std::string_view text);
float parseFloat(std::string_view text);

} // namespace engine
