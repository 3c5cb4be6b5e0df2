/*
 * Creates the sprites and labels of the heads-up layer and hands out plain pointers to them.
 * Frames of the control-panel sheet go into one sprite batch, while panels, numbers and texts
 * become children of the layer at their own depths. Positions, anchors, fonts and scales are read
 * from the layer's section by keys built from the element's name.
 */
#include "BattleUI/HudCanvas.h"

#include "Base/Config/OVConfig.h"
#include "Base/Sprite/ResourceManager.h"

namespace {

const std::string kSheet = "stage-scene-control-panel";

} // namespace

HudCanvas::HudCanvas(ov::OVLayer& layer) : m_layer(layer) {
    ResourceManager::sharedResourceManager()->preloadSpriteSheetToCache("extra", true);
    // The sheet is loaded before the batch, and before a part asks for one of its frames by name.
    preloadSheet();
    m_batch = engine::SpriteBatch::create(kSheet + ".png");
    layer.addChild(m_batch, hud_depth::kBatch);
}

void HudCanvas::preloadSheet() {
    ResourceManager::sharedResourceManager()->preloadSpriteSheetToCache(kSheet);
}

engine::Sprite* HudCanvas::addFrame(std::string_view frame, int zOrder) const {
    auto* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    // Here zOrder sorts only among the batch's children; against the rest of the layer the whole
    // batch stands at kBatch.
    m_batch->addChild(sprite, zOrder);
    return sprite;
}

engine::Sprite* HudCanvas::addSprite(std::string_view element, int zOrder) const {
    engine::Sprite* sprite = addFrame(m_layer.getCStringForKey("%s.image", element), zOrder);
    place(element, *sprite);
    return sprite;
}

engine::Sprite* HudCanvas::addPanel(std::string_view frame, engine::Point position) const {
    auto* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    sprite->setPosition(position);
    m_layer.addChild(sprite, hud_depth::kPanels);
    return sprite;
}

engine::BitmapLabel* HudCanvas::addNumberInFont(std::string_view fontKey) const {
    auto* label = engine::BitmapLabel::create("", m_layer.getCStringForKey(fontKey));
    m_layer.addChild(label, hud_depth::kNumbers);
    return label;
}

engine::BitmapLabel* HudCanvas::addNumber(std::string_view element) const {
    engine::BitmapLabel* label = addNumberInFont(ov::KeyPath("%s.font", element));
    // A scale of zero or below is passed over, and the label keeps its own.
    if (const float scale = m_layer.getFloatForKey("%s.fontScale", element); scale > 0)
        label->setScale(scale);
    place(element, *label);
    return label;
}

ov::OVLabelTTF* HudCanvas::addText(std::string_view element, float fontSize, int zOrder) const {
    auto* label = ov::OVLabelTTF::create("", ov::defaultFont(), fontSize, {}, engine::HAlign::Left);
    label->setColor(kTextColor);
    place(element, *label);
    m_layer.addChild(label, zOrder);
    return label;
}

// For the element "score.value" this looks up "score.value.position" and
// "score.value.anchorPoint". A key that does not exist leaves the node's present value untouched.
void HudCanvas::place(std::string_view element, engine::Node& node) const {
    const auto property = [&](std::string_view name) {
        return ov::TreeValue(m_layer.getSection(), ov::KeyPath("%s.%s", element, name));
    };
    if (const ov::TreeValue position = property("position"); position.exists())
        node.setPosition(position.asPoint());
    if (const ov::TreeValue anchor = property("anchorPoint"); anchor.exists())
        node.setAnchorPoint(anchor.asPoint());
}
