#include "Base/UI/OVLabelTTF.h"

#include <span>

namespace ov {

using engine::Color3;
using engine::Point;
using engine::RenderTexture;
using engine::Size;

namespace {

constexpr std::array<float, 8> kStrokeDegrees{0, 60, 90, 120, 180, 240, 270, 300};
constexpr engine::Blend kBackingBlend{engine::BlendFactor::SourceColor, engine::BlendFactor::One};

/// A picture of the label's text in one colour, stamped with its bottom left corner at each of the points. A stand-in
/// does the stamping, so that the label's scale, opacity and children play no part.
RenderTexture* stampText(const engine::Label& label, Size size, Color3 color, std::span<const Point> corners) {
    auto* picture = RenderTexture::create({std::max(size.width, 1.f), std::max(size.height, 1.f)});
    picture->setPosition(label.getContentSize().center());
    if (!label.getTexture())
        return picture;

    auto* stamp = engine::Sprite::createWithTexture(label.getTexture(), label.getTextureRect());
    stamp->setAnchorPoint({0, 0});
    stamp->setColor(color);
    stamp->setBlend(kBackingBlend);
    for (const Point corner : corners) {
        stamp->setPosition(corner);
        picture->paint(*stamp);
    }
    return picture;
}

} // namespace

OVLabelTTF* OVLabelTTF::create(std::string_view text, std::string_view font, float fontSize, Size box,
                               engine::HAlign horizontal, engine::VAlign vertical) {
    return engine::create<OVLabelTTF>(text, font, fontSize, box, horizontal, vertical);
}

OVLabelTTF* OVLabelTTF::createWithStroke(std::string_view text, std::string_view font, float fontSize, float strokeSize,
                                         Color3 strokeColor) {
    return create(text, font, fontSize)->withBacking(createStroke, strokeSize, strokeColor);
}

OVLabelTTF* OVLabelTTF::createWithStroke(std::string_view text, Size box, engine::HAlign horizontal,
                                         std::string_view font, float fontSize, float strokeSize, Color3 strokeColor) {
    return create(text, font, fontSize, box, horizontal)->withBacking(createStroke, strokeSize, strokeColor);
}

OVLabelTTF* OVLabelTTF::createWithBottomShadow(std::string_view text, std::string_view font, float fontSize,
                                               float shadowSize, Color3 shadowColor) {
    return create(text, font, fontSize)->withBacking(createBottomShadow, shadowSize, shadowColor);
}

RenderTexture* OVLabelTTF::createStroke(engine::Label* label, float size, Color3 color) {
    std::array<Point, kStrokeDegrees.size()> corners;
    std::ranges::transform(kStrokeDegrees, corners.begin(), [size](float degrees) {
        const float angle = degrees * engine::kRadiansPerDegree;
        return Point(1 + std::sin(angle), 1 + std::cos(angle)) * size;
    });
    const Size text = label->getContentSize();
    return stampText(*label, {text.width + 2 * size, text.height + 2 * size}, color, corners);
}

RenderTexture* OVLabelTTF::createBottomShadow(engine::Label* label, float size, Color3 color) {
    const Size text = label->getContentSize();
    return stampText(*label, {std::floor(text.width), text.height + size}, color, std::array{Point()});
}

void OVLabelTTF::setString(std::string_view text) {
    Label::setString(std::string(text) + ' ');
    // Counters are set far more often than they change.
    if (m_backing && m_backing->getUserObject() != getTexture())
        rebuildBacking();
}

OVLabelTTF* OVLabelTTF::withBacking(BackingBuilder builder, float size, Color3 color) {
    m_buildBacking = builder;
    m_backingSize = size;
    m_backingColor = color;
    setCascadeOpacityEnabled(true);
    rebuildBacking();
    return this;
}

void OVLabelTTF::rebuildBacking() {
    if (m_backing)
        m_backing->removeFromParent();
    m_backing = m_buildBacking(this, m_backingSize, m_backingColor);
    m_backing->setUserObject(getTexture());
    addChild(m_backing, -1);
}

} // namespace ov
