/*
 * Shows text as one quad per glyph cut from a font's picture. A change of text or font rebuilds
 * all letters in layOut, which works in whole art pixels and converts to units at the end; draw
 * only replays the stored quads with the current tint, so recolouring needs no new layout.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "text/Fonts.h"
#include "text/Utf8.h"

#include <span>

namespace engine {
namespace {

Rect toUnits(int x, int y, int width, int height) {
    return {Point(float(x), float(y)) / kArtPixelsPerUnit, Size(float(width), float(height)) / kArtPixelsPerUnit};
}

} // namespace

BitmapLabel::BitmapLabel(std::string_view text, std::string_view fontFile, HAlign alignment)
    : m_text(text), m_alignment(alignment) {
    setAnchorPoint({0.5f, 0.5f});
    setFont(fontFile);
}

BitmapLabel* BitmapLabel::create(std::string_view text, std::string_view fontFile, HAlign alignment) {
    return engine::create<BitmapLabel>(text, fontFile, alignment);
}

void BitmapLabel::setString(std::string_view text) {
    if (text == m_text)
        return;
    m_text = text;
    layOut();
}

void BitmapLabel::setFont(std::string_view fontFile) {
    m_fontFile = fontFile;
    m_font = text::bitmapFont(m_fontFile);
    m_texture = m_font ? TextureCache::instance().addImage(m_font->picture) : nullptr;
    // Glyph rectangles use the measures in the font file, so the texture is given that size
    // whatever its real resolution.
    if (m_texture)
        m_texture->setContentSize(toUnits(0, 0, m_font->pictureWidth, m_font->pictureHeight).size);
    layOut();
}

void BitmapLabel::layOut() {
    m_letters.clear();
    if (!m_font) {
        setContentSize({});
        return;
    }

    const std::u32string characters = text::decodeUtf8(m_text);
    // Counts newlines, so a trailing one still adds a line of height, and an empty text is one
    // line high.
    const int height = m_font->lineHeight * int(1 + std::ranges::count(characters, U'\n'));
    // Alignment values 0, 1 and 2 become the shares 0, 0.5 and 1 of the free room that goes to the
    // left of a line.
    const float align = float(m_alignment) / 2;
    float widest = 0;
    int top = height;
    for (std::size_t begin = 0; begin < characters.size(); top -= m_font->lineHeight) {
        const std::size_t end = std::min(characters.find(U'\n', begin), characters.size());
        const std::size_t firstLetter = m_letters.size();
        const float width = addLine(std::u32string_view(characters).substr(begin, end - begin), top);
        // The widest line is not known yet, so each line is first shifted left by its own share,
        // and all are shifted back by the widest line's share below. Centred widths 100 and 60
        // move the second line by -30 + 50 = 20.
        for (Letter& letter : std::span(m_letters).subspan(firstLetter))
            letter.place.origin.x -= width * align;
        widest = std::max(widest, width);
        begin = end + 1;
    }
    for (Letter& letter : m_letters)
        letter.place.origin.x += widest * align;
    setContentSize({widest, float(height) / kArtPixelsPerUnit});
}

// Appends the letters of one line and returns its width in units, although the pen advances in
// pixels.
float BitmapLabel::addLine(std::u32string_view line, int topPixels) {
    int pen = 0;
    char32_t previous = 0;
    for (const char32_t character : line) {
        const text::BitmapFontFile::Glyph* glyph = m_font->find(character);
        if (!glyph) {
            text::reportMissingGlyph(character, m_fontFile);
            continue;
        }
        // A missing glyph never becomes the previous character, so kerning pairs its neighbours.
        // The first glyph is paired with 0.
        pen += m_font->kerning(std::exchange(previous, character), character);
        if (glyph->width > 0 && glyph->height > 0) {
            // Offsets run down from the line's top while y points up: top 40, offset 5 and height
            // 20 put the bottom at 15.
            const int bottom = topPixels - glyph->offsetY - glyph->height;
            m_letters.push_back({toUnits(pen + glyph->offsetX, bottom, glyph->width, glyph->height),
                                 toUnits(glyph->x, glyph->y, glyph->width, glyph->height)});
        }
        pen += glyph->advance;
    }
    return float(pen) / kArtPixelsPerUnit;
}

void BitmapLabel::draw(Renderer& renderer, const Transform& toWorld) {
    const Brush brush{m_texture, tintOf(*this)};
    for (const Letter& letter : m_letters)
        renderer.drawQuad(brush, toWorld, letter.place, letter.source);
}

} // namespace engine
