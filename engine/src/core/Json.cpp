/*
 * Turns JSON text into the engine's own tree of dictionaries, arrays and texts. The text goes
 * through jsoncpp first, and the resulting value is then converted recursively, with every scalar
 * ending up as a Text. Apart from that path, a small scanner splits an object into the raw texts
 * of its members without interpreting them.
 */
#include "engine/core/Json.h"

#include "core/JsonReader.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Text.h"

#include <fmt/format.h>
#include <json/reader.h>

#include <cctype>
#include <cmath>

namespace engine {
namespace {

constexpr int kDeepestNesting = 128;
constexpr double kWholeNumberTolerance = 1e-6;

// A number close enough to a whole one loses its fraction: 3.0 gives "3", while 2.5 gives
// "2.500000".
std::string numberText(const Json::Value& value) {
    // An integer that needs more than 32 bits is read as a double, like any number with a fraction.
    const bool isInteger = value.type() == Json::intValue || value.type() == Json::uintValue;
    if (isInteger && (value.isInt() || value.isUInt()))
        return value.asString();
    const double number = value.asDouble();
    const double whole = std::round(number);
    // Adding zero turns -0 into 0.
    return std::abs(number - whole) < kWholeNumberTolerance ? fmt::format("{:.0f}", whole + 0.0)
                                                            : fmt::format("{:.6f}", number);
}

} // namespace

std::optional<Json::Value> readJson(std::string_view text) {
    Json::CharReaderBuilder builder;
    // Otherwise jsoncpp's own reading: comments are accepted, and what follows the first value is let be, so that a
    // reply or a file with something after its value still counts.
    builder["collectComments"] = false;
    builder["stackLimit"] = kDeepestNesting;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        Json::Value value;
        if (!text.empty() && reader->parse(text.data(), text.data() + text.size(), &value, nullptr))
            return value;
    } catch (const Json::Exception&) {
        // The way jsoncpp reports nesting beyond the limit.
        return std::nullopt;
    }
    return std::nullopt;
}

// A single cursor, moved by the helpers below, walks the text once. The results are views into the
// text, so it must outlive them, and names keep their quotes and escapes: {"a": [1, 2]} yields "a"
// with its quotes, and [1, 2].
std::optional<std::vector<std::pair<std::string_view, std::string_view>>> outlineMembers(std::string_view text) {
    std::size_t at = 0;
    // Past the end this gives a NUL, which matches none of the characters looked for, so a text
    // cut short fails instead of being overrun.
    const auto peek = [&] { return at < text.size() ? text[at] : '\0'; };
    const auto skipBlanks = [&] {
        while (std::isspace(static_cast<unsigned char>(peek())))
            ++at;
    };
    // Starts on the opening quote and stops just after the closing one. The character after a
    // backslash is stepped over, so an escaped quote does not end the string.
    const auto skipString = [&] {
        for (++at; at < text.size(); ++at) {
            if (text[at] == '\\')
                ++at;
            else if (text[at] == '"')
                return ++at, true;
        }
        return false;
    };
    const auto skipValue = [&] {
        if (peek() == '"')
            return skipString();
        // A bare word or number runs to the next blank, comma or closing bracket. It may turn out
        // empty, which the caller detects by the cursor not having moved.
        if (peek() != '[' && peek() != '{') {
            while (at < text.size() && !std::isspace(static_cast<unsigned char>(peek())) && peek() != ',' &&
                   peek() != '}' && peek() != ']')
                ++at;
            return true;
        }
        // Strings are skipped whole, so brackets inside them do not count. For [{"a":1}] the depth
        // goes 1, 2, 1, 0 and the scan ends there.
        for (int depth = 0; at < text.size();) {
            if (peek() == '"') {
                if (!skipString())
                    return false;
                continue;
            }
            depth += peek() == '[' || peek() == '{' ? 1 : peek() == ']' || peek() == '}' ? -1 : 0;
            ++at;
            if (depth == 0)
                return true;
        }
        return false;
    };

    std::vector<std::pair<std::string_view, std::string_view>> members;
    skipBlanks();
    if (peek() != '{')
        return std::nullopt;
    ++at;
    skipBlanks();
    if (peek() == '}')
        return members;
    for (;;) {
        skipBlanks();
        const std::size_t name = at;
        // A name is required after each comma, so a trailing comma as in {"a":1,} makes the whole
        // outline fail.
        if (peek() != '"' || !skipString())
            return std::nullopt;
        const std::size_t nameEnd = at;
        skipBlanks();
        if (peek() != ':')
            return std::nullopt;
        ++at;
        skipBlanks();
        const std::size_t value = at;
        if (!skipValue() || at == value)
            return std::nullopt;
        members.emplace_back(text.substr(name, nameEnd - name), text.substr(value, at - value));
        skipBlanks();
        if (peek() == '}')
            return members;
        if (peek() != ',')
            return std::nullopt;
        ++at;
    }
}

Ref<Object> valueFromJson(const Json::Value& value) {
    switch (value.type()) {
    case Json::objectValue: {
        auto dictionary = makeRef<Dictionary>();
        // jsoncpp iterates members sorted by name, so the dictionary's key order is that one and
        // not the order in the text.
        for (auto member = value.begin(); member != value.end(); ++member)
            dictionary->set(member.name(), valueFromJson(*member));
        return dictionary;
    }
    case Json::arrayValue: {
        auto array = makeRef<Array>();
        for (const Json::Value& element : value)
            array->add(valueFromJson(element));
        return array;
    }
    case Json::stringValue: return makeRef<Text>(value.asString());
    case Json::booleanValue: return makeRef<Text>(value.asBool() ? "1" : "0");
    // A null pointer here would make the dictionary drop the key and the array skip the element,
    // shifting those after it.
    case Json::nullValue: return makeRef<Text>("0");
    default: return makeRef<Text>(numberText(value));
    }
}

// Null means unreadable text; a JSON null comes back as a Text instead.
Ref<Object> parseJson(std::string_view text) {
    const auto value = readJson(text);
    return value ? valueFromJson(*value) : nullptr;
}

} // namespace engine
