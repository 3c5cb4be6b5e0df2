#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Alignment.h"

#include <string>

namespace engine {

class Texture;

namespace text {
struct BitmapFontFile;
}

/// Text set from the ready-drawn letters of a ".fnt" font, anchored at its centre. Changing the text is cheap, which
/// suits counters. A font works at whatever size its picture has; a missing font or letter is reported and left out.
class BitmapLabel : public Node {
public:
    BitmapLabel(std::string_view text, std::string_view fontFile, HAlign alignment);
    static BitmapLabel* create(std::string_view text, std::string_view fontFile, HAlign alignment = HAlign::Left);

    const std::string& getString() const { return m_text; }
    void setString(std::string_view text);

    void setFont(std::string_view fontFile);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Letter {
        Rect place;
        Rect source;
    };

    void layOut();
    /// Returns the line's width.
    float addLine(std::u32string_view line, int topPixels);

    std::string m_text;
    std::string m_fontFile;
    HAlign m_alignment;
    const text::BitmapFontFile* m_font = nullptr;
    Ref<Texture> m_texture;
    std::vector<Letter> m_letters;
};

} // namespace engine
