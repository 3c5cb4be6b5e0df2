#pragma once

#include "Base/Text/Format.h"
#include "Base/UI/OVLabelTTF.h"
#include "Base/UI/OVLayer.h"
#include "Base/UI/OVMenuItemSprite.h"
#include "engine/text/BitmapLabel.h"

#include <optional>

class ProfilePhoto;
class RowEntry;

/// What an element needs beyond its keys. Name only the fields that matter: `{.tag = Tag::Price, .z = 2}`.
struct Placement {
    engine::Tag tag;
    int z = 0;
    /// In place of the configured position.
    std::optional<engine::Point> at;
    /// In place of the configured pictures.
    std::string image;
    std::string pressedImage;
    /// What the element stands for, such as a button's row; read it back with `getUserObject`.
    engine::Object* carries = nullptr;
    bool visible = true;
};

enum class Font { Default, Bold };

/// An element's own "fontSize" and "color" keys, where it has them, take precedence.
struct TextStyle {
    Font font = Font::Default;
    float size = 12;
    engine::Color3 color;
    /// When given, the text wraps within the element's "size", aligned like this and centred vertically.
    std::optional<engine::HAlign> boxed;
};

/// Makes a screen's elements from its configuration section. An element is a key prefix: "ok" is the picture
/// "ok.image" at "ok.position", anchored at "ok.anchorPoint" if there is one. A prefix with a number in it is an
/// `ov::KeyPath("item[%d]", i)`.
///
/// A Layout is a small value that says where the elements go; `at`, `on` and `in` give one for another place.
class Layout {
public:
    /// Elements become children of the layer, and buttons go into its menu and call `onTouch`.
    Layout(ov::OVLayer& layer, engine::MenuItem::Callback onTouch);

    /// Elements stand at the anchor plus their "offset" key, as in a row or a card.
    Layout at(engine::Point anchor) const;
    /// Elements become children of the node, at their "offset" key. Buttons still go into the menu.
    Layout on(engine::Node* parent) const;
    /// Elements go into a sub-layer, and buttons into its menu.
    Layout in(ov::OVLayer* subLayer) const;

    engine::Sprite* addSprite(std::string_view element, const Placement& placement = {}) const;
    /// Of "image", and of "imageSelected" and "imageDisabled" where the element has them.
    ov::OVMenuItemSprite* addButton(std::string_view element, engine::Tag tag, Placement placement = {}) const;
    ov::OVLabelTTF* addLabel(std::string_view element, std::string_view text, const TextStyle& style,
                             const Placement& placement = {}) const;
    /// In the bitmap font "font".
    engine::BitmapLabel* addBitmapLabel(std::string_view element, std::string_view text,
                                        const Placement& placement = {}) const;
    /// As wide as "size"; it shows the default picture until it is told whose photo to show.
    ProfilePhoto* addPhoto(std::string_view element, const Placement& placement = {}) const;

    /// Places and adds a node that was made by hand.
    template <std::derived_from<engine::Node> T>
    T* add(std::string_view element, T* node, const Placement& placement = {}) const {
        place(element, *node, placement, *m_parent);
        return node;
    }

    /// The sprite of a picture file or, for "#NAME.png", of a frame in a sheet that the screen has loaded.
    static engine::Sprite* makeSprite(std::string_view picture);

    /// The layer whose section this reads.
    const ov::OVLayer& screen() const { return *m_screen; }
    engine::Point positionOf(std::string_view element) const;

    /// A format of the section, such as "skin.imageFormatter", filled with the values.
    template <class... Values>
    std::string formatted(std::string_view key, const Values&... values) const {
        return ov::formatText(m_screen->getCStringForKey(key), values...);
    }

private:
    friend class RowEntry;

    ov::TreeValue property(std::string_view element, std::string_view name) const;
    engine::Sprite* makePicture(std::string_view element, std::string_view name, std::string_view chosen) const;
    void place(std::string_view element, engine::Node& node, const Placement& placement, engine::Node& parent) const;

    ov::OVLayer* m_screen;
    ov::OVLayer* m_menuOwner;
    engine::Node* m_parent;
    engine::MenuItem::Callback m_onTouch;
    std::optional<engine::Point> m_anchor;
    RowEntry* m_entry = nullptr; ///< Is told of every node that must move with it.
};
