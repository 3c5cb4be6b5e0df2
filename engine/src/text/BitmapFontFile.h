#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::text {

/// What a text .fnt file says. Measures are pixels of the picture at the size given here, whatever size the picture
/// has when it is loaded.
struct BitmapFontFile {
    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0;
        int offsetX = 0, offsetY = 0; ///< From the pen and the top of the line to the glyph's top left corner.
        int advance = 0;
    };

    /// Nothing when the text lacks the measures, the picture's name or any glyph.
    static std::optional<BitmapFontFile> parse(std::string_view text);

    const Glyph* find(char32_t character) const;
    int kerning(char32_t first, char32_t second) const;

    std::string picture;
    int pictureWidth = 0;
    int pictureHeight = 0;
    int lineHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, int> kernings;
};

} // namespace engine::text
