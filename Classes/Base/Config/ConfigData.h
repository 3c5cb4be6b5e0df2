#pragma once

#include <string_view>

namespace app {

/// The built-in configuration: the JSON text merged from content/config.
std::string_view configData();

} // namespace app
