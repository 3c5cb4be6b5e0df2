/*
 * Wraps jsoncpp for the server: text to value and back, plus building and merging the objects that
 * replies are made of.
 */
#include "protocol/Json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace server {

Json::Value parseJson(std::string_view text) {
    static const Json::CharReaderBuilder kBuilder;
    const std::unique_ptr<Json::CharReader> reader(kBuilder.newCharReader());
    Json::Value value;
    // The text "null" gives the same result as a failed parse.
    return reader->parse(text.data(), text.data() + text.size(), &value, nullptr) ? value : Json::Value();
}

std::string writeJson(const Json::Value& value) {
    static const Json::StreamWriterBuilder kBuilder = [] {
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "";
        return builder;
    }();
    return Json::writeString(kBuilder, value);
}

Json::Value jsonObject(JsonFields fields) {
    Json::Value object(Json::objectValue);
    for (const auto& [name, value] : fields)
        object[name] = value;
    return object;
}

// The merge is shallow: {"a":{"x":1}} merged with {"a":{"y":2}} ends as {"a":{"y":2}}.
void mergeJson(Json::Value& target, const Json::Value& source) {
    for (auto member = source.begin(); member != source.end(); ++member)
        target[member.name()] = *member;
}

} // namespace server
