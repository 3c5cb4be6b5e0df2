#pragma once

#include "Layer/Common/Layout.h"
#include "Layer/Shop/Ware.h"

#include <map>

/// The shop's shelves: a button for each ware with the number that the player owns, and a glow behind the selected one.
class Shelves {
public:
    explicit Shelves(ov::OVLayer& shop, const Layout& layout);

    Ware getSelection() const { return m_selection; }
    void select(Ware ware);
    /// The counts, and the upgrade's picture for the character's level.
    void update();

private:
    void showPictures(Ware ware);

    ov::OVLayer& m_shop;
    Layout m_layout;
    Ware m_selection = Ware::Upgrade;
    engine::Node* m_highlight;
    std::map<Ware, engine::MenuItem*> m_buttons;
    std::map<Ware, engine::BitmapLabel*> m_counts;
};
