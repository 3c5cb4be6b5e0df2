#pragma once

#include "engine/core/Ref.h"

#include <string_view>

namespace Json {
class Value;
}

namespace engine {

/// Turns parsed JSON into a tree of Dictionary, Array and Text. Members arrive in ascending byte order of their
/// names. Every scalar becomes a Text: "1" and "0" for booleans, "0" for null, whole numbers without decimals and
/// other numbers with six.
Ref<Object> valueFromJson(const Json::Value& value);

/// Parses the first JSON value of the text into such a tree; comments are accepted and what follows is ignored. Null
/// when that value is malformed or nested absurdly deep.
Ref<Object> parseJson(std::string_view text);

} // namespace engine
