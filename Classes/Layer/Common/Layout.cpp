/*
 * Turns key prefixes into nodes: the add methods make a node from the screen's section, and
 * `place` then positions it, sets its visibility and adds it to its parent. A Layout holds plain
 * pointers to the layers, the parent and the row entry, so these must outlive its use. Buttons go
 * into the menu of the menu owner and other nodes to the parent, which is why `in` changes both
 * pointers but `on` only one.
 */
#include "Layer/Common/Layout.h"

#include "Base/Config/OVConfig.h"
#include "Layer/Common/ProfilePhoto.h"
#include "Layer/Common/RowEntry.h"
#include "engine/core/Log.h"

Layout::Layout(ov::OVLayer& layer, engine::MenuItem::Callback onTouch)
    : m_screen(&layer), m_menuOwner(&layer), m_parent(&layer), m_onTouch(std::move(onTouch)) {}

Layout Layout::at(engine::Point anchor) const {
    Layout layout = *this;
    layout.m_anchor = anchor;
    return layout;
}

// The node's children already move with it, so the row entry is cleared. `at({})` sets the anchor
// to (0, 0) rather than leaving it empty, which makes positionOf read "offset".
Layout Layout::on(engine::Node* parent) const {
    Layout layout = at({});
    layout.m_parent = parent;
    layout.m_entry = nullptr;
    return layout;
}

// The screen stays the same, so the keys still come from the original section.
Layout Layout::in(ov::OVLayer* subLayer) const {
    Layout layout = *this;
    layout.m_parent = layout.m_menuOwner = subLayer;
    return layout;
}

engine::Sprite* Layout::addSprite(std::string_view element, const Placement& placement) const {
    return add(element, makePicture(element, "image", placement.image), placement);
}

ov::OVMenuItemSprite* Layout::addButton(std::string_view element, engine::Tag tag, Placement placement) const {
    const auto optionalPicture = [&](std::string_view name, std::string_view chosen) {
        // makePicture treats a missing key as an error, so an optional picture is asked for only
        // when it was given or has its key.
        return !chosen.empty() || property(element, name).exists() ? makePicture(element, name, chosen) : nullptr;
    };
    auto* button = ov::OVMenuItemSprite::create(makePicture(element, "image", placement.image),
                                                optionalPicture("imageSelected", placement.pressedImage),
                                                optionalPicture("imageDisabled", {}), m_onTouch);
    // Placement comes by value because tag and z are changed here; z counts from the menu's item
    // order.
    placement.tag = tag;
    placement.z += m_menuOwner->getMenuItemZOrder();
    place(element, *button, placement, *m_menuOwner->getMenu());
    return button;
}

ov::OVLabelTTF* Layout::addLabel(std::string_view element, std::string_view text, const TextStyle& style,
                                 const Placement& placement) const {
    const char* font = style.font == Font::Bold ? ov::boldFont() : ov::defaultFont();
    const ov::TreeValue ownSize = property(element, "fontSize");
    const ov::TreeValue ownColor = property(element, "color");
    const float size = ownSize.exists() ? ownSize.asFloat() : style.size;
    auto* label = style.boxed ? ov::OVLabelTTF::create(text, font, size, property(element, "size").asSize(),
                                                       *style.boxed, engine::VAlign::Center)
                              : ov::OVLabelTTF::create(text, font, size);
    label->setColor(ownColor.exists() ? ownColor.asColor() : style.color);
    return add(element, label, placement);
}

engine::BitmapLabel* Layout::addBitmapLabel(std::string_view element, std::string_view text,
                                            const Placement& placement) const {
    return add(element, engine::BitmapLabel::create(text, property(element, "font").asCString()), placement);
}

ProfilePhoto* Layout::addPhoto(std::string_view element, const Placement& placement) const {
    auto* photo = ProfilePhoto::create(property(element, "size").asSize().width);
    if (const ov::TreeValue frame = property(element, "frame"); frame.exists())
        photo->addFrame(frame.asCString());
    return add(element, photo, placement);
}

engine::Sprite* Layout::makeSprite(std::string_view picture) {
    return picture.starts_with('#') ? engine::Sprite::createWithSpriteFrameName(picture.substr(1))
                                    : engine::Sprite::create(picture);
}

engine::Point Layout::positionOf(std::string_view element) const {
    // With the anchor (100, 50) an offset of (10, -5) gives (110, 45); without an anchor the
    // position is used as it stands.
    const char* name = m_anchor ? "offset" : "position";
    const ov::TreeValue position = property(element, name);
    if (!position.exists())
        engine::verify(false, fmt::format("\"{}\" has no key {}.{}", m_screen->getName(), element, name));
    return m_anchor.value_or(engine::Point()) + position.asPoint();
}

ov::TreeValue Layout::property(std::string_view element, std::string_view name) const {
    return {m_screen->getSection(), ov::KeyPath("%s.%s", element, name)};
}

engine::Sprite* Layout::makePicture(std::string_view element, std::string_view name, std::string_view chosen) const {
    const std::string_view file = chosen.empty() ? property(element, name).asCString() : chosen;
    if (!file.empty())
        return makeSprite(file);
    // Reached only when neither the chosen picture nor the key gives a name.
    engine::verify(false, fmt::format("\"{}\" has no key {}.{}", m_screen->getName(), element, name));
    return engine::Sprite::create();
}

void Layout::place(std::string_view element, engine::Node& node, const Placement& placement,
                   engine::Node& parent) const {
    if (const ov::TreeValue anchorPoint = property(element, "anchorPoint"); anchorPoint.exists())
        node.setAnchorPoint(anchorPoint.asPoint());
    // `at` is final: the anchor is not added to it, and the element then needs no position key.
    node.setPosition(placement.at ? *placement.at : positionOf(element));
    node.setVisible(placement.visible);
    node.setUserObject(placement.carries);
    parent.addChild(&node, placement.z, placement.tag);
    // The entry is told last, when the node has its position and its parent.
    if (m_entry)
        m_entry->adopt(&node);
}
