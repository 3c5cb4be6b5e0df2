#pragma once

#include <fmt/printf.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace ov {

namespace detail {

std::string formatText(std::string_view format, fmt::printf_args arguments);

template <class T>
decltype(auto) printable(const T& value) {
    if constexpr (std::is_enum_v<T>)
        return static_cast<int>(value);
    else
        return value;
}

} // namespace detail

/// Fills a printf format that is data: a text or a file name formatter from the configuration. Arguments keep their
/// types, so a wrong or surplus placeholder cannot crash: it fails an assertion and gives the format back unfilled.
/// A format may leave arguments out or reorder them ("%2$s").
template <class... Args>
std::string formatText(std::string_view format, const Args&... args) {
    return detail::formatText(format, fmt::make_printf_args(detail::printable(args)...));
}

} // namespace ov
