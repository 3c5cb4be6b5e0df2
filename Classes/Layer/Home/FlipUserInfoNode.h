#pragma once

#include "Base/Network/Record.h"
#include "Layer/Common/HeroPanel.h"

/// The card that shows a friend's best run. It is the back of the hero panel: one turns edge-on, and the other turns to
/// face the player.
class FlipUserInfoNode : public ov::OVLayer {
public:
    FlipUserInfoNode(const Layout& homeLayout, HeroPanel* panel);

    /// Turns to the friend. No row, the player's own, or the friend on show turns back to the panel.
    void updateFlipNode(const ov::Record& row);
    /// Fills the card without turning it.
    void setFlipNodeValue(const ov::Record& row);
    bool isShown() const { return m_isShown; }

private:
    void showBackground(int character, int skin);

    Layout m_layout;
    HeroPanel* m_panel;
    ProfilePhoto* m_photo;
    ov::OVLabelTTF* m_name;
    ov::OVLabelTTF* m_bestScore;
    ov::OVLabelTTF* m_level;
    engine::Node* m_vehicle = nullptr;
    ov::Record m_row;
    bool m_isShown = false;
};
