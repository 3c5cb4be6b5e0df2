#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/Alignment.h"

#include <string>

namespace engine {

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

    const std::string& getString() const;
    virtual void setString(std::string_view text);

    float getFontSize() const;
    void setFontSize(float size);

    Size getDimensions() const;
    void setDimensions(Size box);

    void setHorizontalAlignment(HAlign alignment);
    void setVerticalAlignment(VAlign alignment);

    /// Whether the text needs more height than its box has.
    bool isOverflowing() const;
};

} // namespace engine
