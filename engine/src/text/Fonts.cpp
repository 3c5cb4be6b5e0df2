/*
 * Loads fonts by file name, caches them for the whole run and reports what is missing. Both kinds
 * of font go through loadOnce, which keeps a separate table for each.
 */
#include "text/Fonts.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/StringMap.h"
#include "engine/files/FileLimits.h"
#include "engine/files/Files.h"

#include <fmt/core.h>

namespace engine::text {
namespace {

constexpr std::string_view kDefaultFont = "text.ttf";
constexpr std::string_view kFallbackFont = "fallback.ttc";

/// What `parse` makes of the file, from the first time that it succeeded.
template <class Font, class Parse>
Font* loadOnce(std::string_view file, std::size_t limit, Parse parse) {
    // Allocated and never freed, so fonts remain usable even while other static objects are being
    // destroyed.
    static auto& loaded = *new StringMap<decltype(parse(std::string()))>;
    if (const auto found = loaded.find(file); found != loaded.end())
        return &*found->second;
    // Only successes are stored, so a file that failed is read again on the next request.
    auto font = parse(Files::instance().read(file, limit).value_or(""));
    return font ? &*loaded.emplace(file, std::move(font)).first->second : nullptr;
}

} // namespace

std::vector<Typeface*> typefacesFor(std::string_view fontName) {
    std::vector<Typeface*> typefaces;
    // The order is the order of preference. Naming the default font lists it twice, and the result
    // is empty if nothing loads.
    for (const std::string_view file : {fontName, kDefaultFont, kFallbackFont}) {
        if (file.find('.') == file.npos)
            continue;
        if (auto* typeface = loadOnce<Typeface>(file, file_limit::kOutlineFontBytes, Typeface::fromBytes))
            typefaces.push_back(typeface);
        else if (file != kFallbackFont) // Its absence shows as missing glyphs, if it matters.
            diagnostics::reportMissing(Missing::Font, file);
    }
    return typefaces;
}

const BitmapFontFile* bitmapFont(std::string_view file) {
    const auto* font = loadOnce<BitmapFontFile>(file, file_limit::kBitmapFontBytes, BitmapFontFile::parse);
    if (!font)
        diagnostics::reportMissing(Missing::Font, file);
    return font;
}

void reportMissingGlyph(char32_t character, std::string_view fontName) {
    // Pads to at least four digits: 0xE9 prints as U+00E9, 0x1F600 as U+1F600.
    diagnostics::reportMissing(Missing::Glyph, fmt::format("U+{:04X} in {}", unsigned(character), fontName));
}

} // namespace engine::text
