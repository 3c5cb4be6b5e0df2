#include "text/TextLayout.h"

#include "text/LineBreaker.h"
#include "text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine::text {
namespace {

/// One pitch for every typeface, so that a line keeps its height when a font is changed or a glyph is borrowed.
constexpr float kLineHeightEms = 1.25f;
/// Puts the middle of a capital letter close to the middle of its line.
constexpr float kBaselineEms = 0.98f;
/// From the top of a line to the foot of a descender.
constexpr float kInkHeightEms = 1.18f;
/// The room taken by a character when there is no font at all to show its absence.
constexpr float kFontlessAdvanceEms = 0.5f;

void stamp(const GlyphImage& image, int left, int top, gfx::Bitmap& bitmap) {
    for (int y = std::max(0, -top); y < std::min(image.height, bitmap.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(image.width, bitmap.width - left); ++x) {
            std::uint8_t* pixel = bitmap.at(left + x, top + y);
            const int ink = std::min(255, *pixel + image.coverage[std::size_t(y) * image.width + x]);
            std::fill_n(pixel, gfx::Bitmap::kBytesPerPixel, std::uint8_t(ink));
        }
    }
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : m_size(std::max(style.size, 0.f)) {
    const std::u32string characters = decodeUtf8(text);
    const std::vector<float> advances = chooseGlyphs(characters, style);
    const std::vector<Line> lines = breakLines(characters, advances, style.boxWidth);

    const float lineHeight = m_size * kLineHeightEms;
    const float textHeight = characters.empty() ? 0 : lineHeight * float(lines.size());
    m_width = style.boxWidth > 0 ? style.boxWidth : std::ceil(std::ranges::max(lines, {}, &Line::width).width);
    m_height = style.boxHeight > 0 ? style.boxHeight : std::ceil(textHeight);

    // A text of several lines that is too tall for its box loses its end rather than its beginning.
    const float spare = m_height - textHeight;
    m_overflows = -spare > lineHeight - m_size * kInkHeightEms;
    float baseline = (lines.size() > 1 ? std::max(spare, 0.f) : spare) * style.alignY + m_size * kBaselineEms;
    for (const Line& line : lines) {
        float x = (m_width - line.width) * style.alignX;
        for (std::size_t i = line.begin; i < line.end; x += advances[i++]) {
            m_glyphs[i].x = x;
            m_glyphs[i].baseline = baseline;
        }
        baseline += lineHeight;
    }
}

/// Fills `m_glyphs` with one glyph for each character, and returns their advances.
std::vector<float> TextLayout::chooseGlyphs(std::u32string_view characters, const TextStyle& style) {
    std::vector<float> advances(characters.size());
    m_glyphs.resize(characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i] == U'\t' ? U' ' : characters[i];
        if (character < U' ')
            continue;
        if (style.typefaces.empty()) {
            advances[i] = m_size * kFontlessAdvanceEms;
            continue;
        }

        auto owner = std::ranges::find_if(style.typefaces, [&](Typeface* t) { return t->glyph(character).index != 0; });
        if (owner == style.typefaces.end()) {
            m_missing += character;
            owner = style.typefaces.begin();
        }
        Typeface& typeface = **owner;
        const Typeface::Glyph glyph = typeface.glyph(character);
        advances[i] = glyph.advance * m_size;
        if (character == U' ')
            continue;
        m_glyphs[i] = {&typeface, glyph.index};
        if (i > 0 && m_glyphs[i - 1].typeface == &typeface)
            advances[i - 1] += typeface.kerning(m_glyphs[i - 1].index, glyph.index) * m_size;
    }
    return advances;
}

gfx::Bitmap TextLayout::render(float pixelsPerUnit, int pixelsWide, int pixelsHigh) const {
    gfx::Bitmap bitmap(pixelsWide, pixelsHigh);
    for (const PlacedGlyph& glyph : m_glyphs) {
        if (!glyph.typeface)
            continue;
        const float x = glyph.x * pixelsPerUnit + 0.5f / Typeface::kSubpixelSteps;
        const float column = std::floor(x);
        const int step = std::min(int((x - column) * Typeface::kSubpixelSteps), Typeface::kSubpixelSteps - 1);
        const GlyphImage& image = glyph.typeface->image(glyph.index, m_size * pixelsPerUnit, step);
        stamp(image, int(column) + image.left, int(std::lround(glyph.baseline * pixelsPerUnit)) - image.top, bitmap);
    }
    return bitmap;
}

} // namespace engine::text
