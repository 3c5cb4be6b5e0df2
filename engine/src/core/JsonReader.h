#pragma once

#include <json/value.h>

#include <optional>
#include <string_view>

namespace engine {

/// jsoncpp's parser without its exceptions. Comments are accepted, and anything after the first value is ignored.
std::optional<Json::Value> readJson(std::string_view text);

} // namespace engine
