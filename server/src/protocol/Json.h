#pragma once

#include <json/value.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace server {

using JsonFields = std::initializer_list<std::pair<const char*, Json::Value>>;

/// Null when the text is not JSON.
Json::Value parseJson(std::string_view text);
std::string writeJson(const Json::Value& value);

Json::Value jsonObject(JsonFields fields);
/// Copies the members of `source` into `target`.
void mergeJson(Json::Value& target, const Json::Value& source);

} // namespace server
