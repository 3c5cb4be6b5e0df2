/*
 * Parses numbers leniently from text and wraps the results for Text objects. Leading blanks and
 * one plus sign are dropped, whatever follows the number is ignored, and text without a number
 * gives 0, so callers never see an error.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// from_chars takes neither blanks nor a plus sign.
std::string_view numberPart(std::string_view text) {
    // Text of blanks alone finds no position, and the minimum then removes all of it.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // "+-5" keeps its plus sign and so reads as 0, not -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return text;
}

template <class Integer>
Integer parseInteger(std::string_view text) {
    text = numberPart(text);
    Integer value = 0;
    // Overflow ends at the nearest limit: "99999999999" read as an int gives 2147483647.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
        return text.starts_with('-') ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
    return value;
}

} // namespace

int parseInt(std::string_view text) {
    return parseInteger<int>(text);
}

std::int64_t parseInt64(std::string_view text) {
    return parseInteger<std::int64_t>(text);
}

double parseDouble(std::string_view text) {
    text = numberPart(text);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // "inf" and "nan" are valid input to from_chars, but become 0 here.
    return std::isfinite(value) ? value : 0;
}

float parseFloat(std::string_view text) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Clamping comes before the cast, since converting a double beyond float's range is undefined.
    return static_cast<float>(std::clamp(parseDouble(text), -kLargest, kLargest));
}

const std::string& Text::unescaped() const {
    constexpr std::string_view kEscape = "\\n";
    if (m_unescaped)
        return *m_unescaped;
    std::size_t at = m_value.find(kEscape);
    // Text without the escape is returned directly, so only text that needs the second string pays
    // for it.
    if (at == std::string::npos)
        return m_value;
    m_unescaped = std::make_unique<std::string>(m_value);
    for (; at != std::string::npos; at = m_unescaped->find(kEscape, at))
        m_unescaped->replace(at, kEscape.size(), 1, '\n');
    return *m_unescaped;
}

int Text::toInt() const {
    return parseInt(m_value);
}

std::int64_t Text::toInt64() const {
    return parseInt64(m_value);
}

float Text::toFloat() const {
    return parseFloat(m_value);
}

double Text::toDouble() const {
    return parseDouble(m_value);
}

bool Text::isEqual(const Object* other) const {
    // Null or an object of another type fails the cast and counts as unequal.
    const auto* text = dynamic_cast<const Text*>(other);
    return text && text->m_value == m_value;
}

} // namespace engine
