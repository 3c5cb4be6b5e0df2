#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/text/Label.h"

namespace ov {

/// The game's text label: a TrueType label with an optional outline or drop shadow. Either is drawn once into a
/// picture behind the text, and again whenever the text changes.
class OVLabelTTF : public engine::Label {
public:
    using Label::Label;

    static OVLabelTTF* create(std::string_view text, std::string_view font, float fontSize, engine::Size box = {},
                              engine::HAlign horizontal = engine::HAlign::Center,
                              engine::VAlign vertical = engine::VAlign::Top);
    static OVLabelTTF* createWithStroke(std::string_view text, std::string_view font, float fontSize, float strokeSize,
                                        engine::Color3 strokeColor);
    static OVLabelTTF* createWithStroke(std::string_view text, engine::Size box, engine::HAlign horizontal,
                                        std::string_view font, float fontSize, float strokeSize,
                                        engine::Color3 strokeColor);
    static OVLabelTTF* createWithBottomShadow(std::string_view text, std::string_view font, float fontSize,
                                              float shadowSize, engine::Color3 shadowColor);

    /// The pictures themselves, for any label, placed in the label's coordinates.
    static engine::RenderTexture* createStroke(engine::Label* label, float size, engine::Color3 color);
    static engine::RenderTexture* createBottomShadow(engine::Label* label, float size, engine::Color3 color);

    /// Adds a space after the text.
    void setString(std::string_view text) override;

private:
    using BackingBuilder = engine::RenderTexture* (*)(engine::Label*, float, engine::Color3);

    OVLabelTTF* withBacking(BackingBuilder builder, float size, engine::Color3 color);
    void rebuildBacking();

    BackingBuilder m_buildBacking = nullptr;
    float m_backingSize = 0;
    engine::Color3 m_backingColor;
    engine::Ref<engine::RenderTexture> m_backing;
};

} // namespace ov
