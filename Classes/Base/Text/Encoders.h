#pragma once

#include "engine/core/Object.h"

#include <string>
#include <string_view>

namespace ov {

/// Percent-encodes every byte except ASCII letters, digits and "-_.~".
std::string urlencode(std::string_view text);

/// The JSON text of a tree of dictionaries, arrays and texts. Texts are written as they are, without escaping, and
/// any other value is written as nothing.
std::string objectToJsonString(const engine::Object* value);

} // namespace ov
