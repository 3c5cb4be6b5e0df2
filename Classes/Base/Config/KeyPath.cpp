/*
 * Writes a key path into the object's own buffer, taking the format's literal pieces and the
 * arguments in turn.
 */
#include "Base/Config/KeyPath.h"

#include <charconv>
#include <iterator>

namespace ov {

void KeyPath::fill(std::string_view format, std::span<const Argument> arguments) {
    // The compiler has made sure that there is one placeholder for each argument.
    for (const Argument& argument : arguments) {
        const std::size_t placeholder = format.find('%');
        append(format.substr(0, placeholder));
        if (format[placeholder + 1] == 'd') {
            char digits[24];
            append({digits, std::to_chars(digits, std::end(digits), argument.number).ptr});
        } else {
            append(argument.text);
        }
        // For "a[%d].b" and 7, this pass has added "a[" and "7" and leaves "].b".
        format.remove_prefix(placeholder + 2);
    }
    append(format);
}

void KeyPath::append(std::string_view text) {
    // The flag is never set back, so text() stays empty even if later, shorter pieces still fit.
    if (text.size() > kMaxLength - m_length)
        m_isValid = false;
    else
        m_length += text.copy(m_buffer.data() + m_length, text.size());
}

} // namespace ov
