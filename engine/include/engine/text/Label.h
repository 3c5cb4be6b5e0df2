#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/Alignment.h"

#include <string>

namespace engine {

namespace text {
class TextTexture;
}

/// UTF-8 text in a TrueType font: a white sprite of the text, to be tinted. The font is a resource file's name; an
/// unknown name gives the default font, and a glyph that the font lacks comes from the fallback font. With a box the
/// text wraps to its width and is aligned within it; a box height of 0 grows with the text.
class Label : public Sprite {
public:
    Label(std::string_view text, std::string_view font, float fontSize, Size box = {},
          HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Top);
    static Label* create(std::string_view text, std::string_view font, float fontSize, Size box = {},
                         HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Top) {
        return engine::create<Label>(text, font, fontSize, box, horizontal, vertical);
    }

    const std::string& getString() const { return m_text; }
    virtual void setString(std::string_view text);

    float getFontSize() const { return m_fontSize; }
    void setFontSize(float size);

    Size getDimensions() const { return m_box; }
    void setDimensions(Size box);

    void setHorizontalAlignment(HAlign alignment);
    void setVerticalAlignment(VAlign alignment);

    /// Whether the text needs more height than its box has.
    bool isOverflowing() const;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    template <class Field, class Value>
    void change(Field& field, Value value);
    void layOut();

    std::string m_text;
    std::string m_font;
    float m_fontSize;
    Size m_box;
    HAlign m_horizontal;
    VAlign m_vertical;
    Ref<text::TextTexture> m_picture;
};

} // namespace engine
