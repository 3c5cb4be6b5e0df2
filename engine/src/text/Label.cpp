/*
 * Renders text from outline fonts into a texture. Each setter goes through change, which rebuilds
 * the picture only when the value differs. m_picture keeps the full text texture, separate from
 * the one being shown, so that setString can bring it back.
 */
#include "engine/text/Label.h"

#include "text/Fonts.h"
#include "text/TextTexture.h"

namespace engine {

Label::Label(std::string_view text, std::string_view font, float fontSize, Size box, HAlign horizontal, VAlign vertical)
    : m_text(text), m_font(font), m_fontSize(fontSize), m_box(box), m_horizontal(horizontal), m_vertical(vertical) {
    layOut();
}

template <class Field, class Value>
void Label::change(Field& field, Value value) {
    if (field == value)
        return;
    field = value;
    layOut();
}

void Label::setString(std::string_view text) {
    change(m_text, text);
    // The text shows whole again, even if it is the same one that was cut.
    setTexture(m_picture);
}

void Label::setFontSize(float size) {
    change(m_fontSize, size);
}

void Label::setDimensions(Size box) {
    change(m_box, box);
}

void Label::setHorizontalAlignment(HAlign alignment) {
    change(m_horizontal, alignment);
}

void Label::setVerticalAlignment(VAlign alignment) {
    change(m_vertical, alignment);
}

bool Label::isOverflowing() const {
    // The constructor lays out at once, so there is a picture to ask.
    return m_picture->layout().overflows();
}

void Label::layOut() {
    // Halving turns the alignment values 0, 1 and 2 into the shares 0, 0.5 and 1.
    text::TextLayout layout(m_text, {text::typefacesFor(m_font), m_fontSize, m_box.width, m_box.height,
                                     float(m_horizontal) / 2, float(m_vertical) / 2});
    // Must come before the layout is moved into the texture.
    for (const char32_t character : layout.missing())
        text::reportMissingGlyph(character, m_font);
    m_picture = makeRef<text::TextTexture>(std::move(layout));
    setTexture(m_picture);
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
    drawSharply(renderer, toWorld);
}

} // namespace engine
