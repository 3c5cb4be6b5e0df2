#pragma once

#include "render/backend/Bitmap.h"
#include "text/Typeface.h"

#include <string_view>

namespace engine::text {

struct TextStyle {
    std::vector<Typeface*> typefaces; ///< Each character comes from the first that has it.
    float size = 0;                   ///< One em, in design units.
    float boxWidth = 0;               ///< 0: as wide as the text, which then does not wrap.
    float boxHeight = 0;              ///< 0: as tall as the text.
    float alignX = 0;                 ///< 0 left, 0.5 centre, 1 right.
    float alignY = 0;                 ///< 0 top, 0.5 centre, 1 bottom.
};

/// A text with every glyph in its place, in design units. Laying out is cheap and needs no pixels; the picture can
/// then be made at whatever density the window has, or never.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style);

    float width() const { return m_width; }
    float height() const { return m_height; }
    /// Whether the box is too low for the text, so that ink may be lost.
    bool overflows() const { return m_overflows; }
    /// The characters that none of the typefaces has.
    const std::u32string& missing() const { return m_missing; }

    /// The text in white, from the top left corner of a bitmap of the given size.
    gfx::Bitmap render(float pixelsPerUnit, int pixelsWide, int pixelsHigh) const;

private:
    struct PlacedGlyph {
        Typeface* typeface = nullptr; ///< Null for a character that leaves no mark.
        unsigned index = 0;
        float x = 0;
        float baseline = 0; ///< Down from the top.
    };

    std::vector<float> chooseGlyphs(std::u32string_view characters, const TextStyle& style);

    std::vector<PlacedGlyph> m_glyphs;
    std::u32string m_missing;
    float m_size = 0;
    float m_width = 0;
    float m_height = 0;
    bool m_overflows = false;
};

} // namespace engine::text
