#include "engine/core/Json.h"

#include "core/JsonReader.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Text.h"

#include <fmt/format.h>
#include <json/reader.h>

#include <cmath>

namespace engine {
namespace {

constexpr int kDeepestNesting = 128;
constexpr double kWholeNumberTolerance = 1e-6;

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

Ref<Object> valueFromJson(const Json::Value& value) {
    switch (value.type()) {
    case Json::objectValue: {
        auto dictionary = makeRef<Dictionary>();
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
    case Json::nullValue: return makeRef<Text>("0");
    default: return makeRef<Text>(numberText(value));
    }
}

Ref<Object> parseJson(std::string_view text) {
    const auto value = readJson(text);
    return value ? valueFromJson(*value) : nullptr;
}

} // namespace engine
