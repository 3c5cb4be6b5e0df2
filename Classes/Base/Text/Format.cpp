#include "Base/Text/Format.h"

#include "engine/core/Log.h"

namespace ov::detail {
namespace {

/// Whether a placeholder's width or precision is above 99, or left to an argument: it could ask for gigabytes.
bool hasUnboundedWidth(std::string_view format) {
    constexpr int kMostDigits = 2;
    bool inPlaceholder = false;
    int digits = 0;
    for (const char c : format) {
        digits = inPlaceholder && c >= '0' && c <= '9' ? digits + (digits > 0 || c != '0') : 0;
        if (digits > kMostDigits || (inPlaceholder && c == '*'))
            return true;
        inPlaceholder =
            inPlaceholder ? std::string_view("0123456789$#+-. ").find(c) != std::string_view::npos : c == '%';
    }
    return false;
}

} // namespace

std::string formatText(std::string_view format, fmt::printf_args arguments) {
    try {
        if (hasUnboundedWidth(format))
            throw fmt::format_error("a placeholder is too wide");
        // fmt 9 reads one byte beyond a format that ends in a lone "%"; the copy has its terminator there.
        const std::string terminated(format);
        return fmt::vsprintf(std::string_view(terminated), arguments);
    } catch (const fmt::format_error& error) {
        engine::verify(false, fmt::format("cannot fill \"{}\": {}", format, error.what()));
        return std::string(format);
    }
}

} // namespace ov::detail
