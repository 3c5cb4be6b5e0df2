#pragma once

#include "text/BitmapFontFile.h"
#include "text/Typeface.h"

#include <string_view>

/// The fonts among the resource files. Each is read once and kept for good.
namespace engine::text {

/// Where a label in the named font finds its glyphs: that font, the default font, the fallback font. A name that is
/// no file name, such as a system font's, stands for the default font; a file that cannot be loaded is reported.
std::vector<Typeface*> typefacesFor(std::string_view fontName);

/// Null, and reported, when the file is absent or damaged.
const BitmapFontFile* bitmapFont(std::string_view file);

void reportMissingGlyph(char32_t character, std::string_view fontName);

} // namespace engine::text
