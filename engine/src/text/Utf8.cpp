/*
 * Converts between UTF-8 bytes and whole code points, so that callers can count and cut characters
 * without splitting one.
 */
#include "text/Utf8.h"

#include <bit>
#include <cstdint>

namespace engine::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The first character that needs 1, 2, 3 and 4 bytes.
constexpr char32_t kFirstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = std::uint8_t(text[i++]);
        const int length = std::countl_one(lead);
        // The leading one bits give the length: none for ASCII, one for a stray continuation byte,
        // and more than four for no valid lead.
        if (length == 0 || length == 1 || length > 4) {
            characters += length == 0 ? char32_t(lead) : kReplacement;
            continue;
        }
        // Keeps the payload bits of the lead: E2 82 AC starts with 2, grows to 0x82 and ends as
        // 0x20AC.
        char32_t code = lead & (0x7F >> length);
        int read = 1;
        // Stops before a byte that does not continue the sequence, so that byte is read next as a
        // lead of its own.
        for (; read < length && i < text.size() && isContinuation(text[i]); ++read)
            code = code << 6 | (text[i++] & 0x3F);
        // Also refuses overlong forms: C0 80 yields 0, which is below the 0x80 that two bytes
        // require.
        characters += read == length && code >= kFirstOfLength[length] && isCharacter(code) ? code : kReplacement;
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t code : characters) {
        int length = 4;
        // Ends at length 1 at the latest, since no code is below that entry's 0.
        while (code < kFirstOfLength[length])
            --length;
        const unsigned leadBits = length == 1 ? 0 : 0xFF00u >> length;
        text += char(leadBits | code >> 6 * (length - 1));
        for (int rest = length - 2; rest >= 0; --rest)
            text += char(0x80 | (code >> 6 * rest & 0x3F));
    }
    return text;
}

} // namespace engine::text
