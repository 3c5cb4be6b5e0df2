/*
 * Writes text for URLs and object trees as JSON, both by building up a returned string. The JSON
 * writer calls itself for each nested value, so its depth follows the tree.
 */
#include "Base/Text/Encoders.h"

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

namespace ov {

std::string urlencode(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
    std::string result;
    for (const char byte : text) {
        // Works on bytes, not characters: a space becomes "%20" and a UTF-8 "é" becomes "%C3%A9".
        // The cast keeps the value within 0 to 255, hence two digits.
        if (kUnreserved.find(byte) != std::string_view::npos)
            result += byte;
        else
            result += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return result;
}

std::string objectToJsonString(const engine::Object* value) {
    std::vector<std::string> members;
    if (const auto* dictionary = dynamic_cast<const engine::Dictionary*>(value)) {
        for (const std::string& key : dictionary->keys())
            members.push_back(fmt::format("\"{}\":{}", key, objectToJsonString(dictionary->at(key))));
        // Doubled braces are literal ones, so an empty dictionary gives "{}" and a text "1" under
        // "a" gives {"a":"1"}.
        return fmt::format("{{{}}}", fmt::join(members, ","));
    }
    if (const auto* array = dynamic_cast<const engine::Array*>(value)) {
        for (const engine::Object* element : *array)
            members.push_back(objectToJsonString(element));
        return fmt::format("[{}]", fmt::join(members, ","));
    }
    // A null value fails every cast and ends here as an empty string.
    const auto* text = dynamic_cast<const engine::Text*>(value);
    return text ? fmt::format("\"{}\"", text->str()) : std::string();
}

} // namespace ov
