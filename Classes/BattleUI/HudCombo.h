#pragma once

#include "BattleUI/HudCanvas.h"

/// The combo: how many hits in a row the player has landed, between the base that a miss falls back to and a maximum.
/// The icon of the item that raises the maximum keeps to the end of its line.
class HudCombo {
public:
    HudCombo(const HudCanvas& canvas, engine::Node& maxComboIcon);

    int getCount() const { return m_count; }
    int getMaximum() const { return m_maximum; }
    float getCenterX() const { return m_label->getBoundingBox().midX(); }

    void setMaximum(int count) { m_maximum = count; }
    void setShownMaximum(int count);
    void setBase(int count);
    void countHit();
    void fallBack();

private:
    static constexpr int kUsualMaximum = 15;

    void updateComboLabel();

    const ov::OVLayer& m_section;
    engine::BitmapLabel* m_label;
    engine::Sprite* m_icon;
    engine::Node& m_maxComboIcon;
    int m_count = 0;
    int m_base = 0;
    int m_maximum = kUsualMaximum;
    int m_shownMaximum = kUsualMaximum;
};
