#pragma once

#include <json/value.h>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// jsoncpp's parser without its exceptions. Comments are accepted, and anything after the first value is ignored.
std::optional<Json::Value> readJson(std::string_view text);

/// The names and values of a JSON object's members as the texts they are written as, judged by quotes and brackets
/// alone, so that a value that the reader cannot hold costs only its member. Nothing when even that outline is broken,
/// as in a text cut short.
std::optional<std::vector<std::pair<std::string_view, std::string_view>>> outlineMembers(std::string_view text);

} // namespace engine
