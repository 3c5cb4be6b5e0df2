#include "Base/Text/Format.h"

#include "engine/core/Log.h"

namespace ov::detail {

std::string formatText(std::string_view format, fmt::printf_args arguments) {
    try {
        return fmt::vsprintf(format, arguments);
    } catch (const fmt::format_error& error) {
        engine::verify(false, fmt::format("cannot fill \"{}\": {}", format, error.what()));
        return std::string(format);
    }
}

} // namespace ov::detail
