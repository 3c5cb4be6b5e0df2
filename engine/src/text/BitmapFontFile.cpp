/*
 * Reads the line-based text form of a bitmap font into lookup tables. Each line's first word
 * selects what it fills, and keys may come in any order within the line. Unknown lines are
 * skipped.
 */
#include "text/BitmapFontFile.h"

#include <algorithm>
#include <charconv>

namespace engine::text {
namespace {

/// The value of `key=value` or `key="some value"` in a line; empty when the key is absent.
std::string_view field(std::string_view line, std::string_view key) {
    // The leading space and the equals sign make the match exact, so "x" does not find "xoffset=".
    const std::string marker = ' ' + std::string(key) + '=';
    const std::size_t start = line.find(marker);
    if (start == line.npos)
        return {};
    const std::string_view rest = line.substr(start + marker.size());
    // Quoted values may contain spaces; the length leaves out both quotes.
    return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find_first_of(" \r"));
}

int number(std::string_view line, std::string_view key) {
    const std::string_view digits = field(line, key);
    int value = 0;
    // An absent or non-numeric value leaves 0, and negative numbers are accepted.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

} // namespace

std::optional<BitmapFontFile> BitmapFontFile::parse(std::string_view text) {
    BitmapFontFile font;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The extra one skips the newline, and the minimum covers a last line without one.
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        const auto get = [line](std::string_view key) { return number(line, key); };

        // The trailing space in these prefixes matters: "char " must not match the "chars" line,
        // nor "kerning " the "kernings" line.
        if (line.starts_with("common ")) {
            font.lineHeight = get("lineHeight");
            font.pictureWidth = get("scaleW");
            font.pictureHeight = get("scaleH");
        } else if (line.starts_with("page ")) {
            font.picture = field(line, "file");
        } else if (line.starts_with("char ")) {
            // A repeated id replaces the earlier glyph.
            font.glyphs[get("id")] = {get("x"),       get("y"),       get("width"),   get("height"),
                                      get("xoffset"), get("yoffset"), get("xadvance")};
        } else if (line.starts_with("kerning ")) {
            font.kernings[{get("first"), get("second")}] = get("amount");
        }
    }
    if (font.picture.empty() || font.glyphs.empty() ||
        std::min({font.lineHeight, font.pictureWidth, font.pictureHeight}) <= 0)
        return std::nullopt;
    return font;
}

// The pointer refers into the table, so it lives no longer than the font and its entry.
const BitmapFontFile::Glyph* BitmapFontFile::find(char32_t character) const {
    const auto found = glyphs.find(character);
    return found == glyphs.end() ? nullptr : &found->second;
}

int BitmapFontFile::kerning(char32_t first, char32_t second) const {
    const auto found = kernings.find({first, second});
    return found == kernings.end() ? 0 : found->second;
}

} // namespace engine::text
