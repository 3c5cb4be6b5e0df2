#pragma once

#include "Layer/Common/Layout.h"

#include <array>

/// The fight button of the home hub and the shop, with what lies on it: the hammers in stock, the time until the next
/// one, and the chosen difficulty. It is built from the "fight" keys of its screen, which hears the button.
class FightArea {
public:
    struct Tags {
        engine::Tag button;
        engine::Tag hammer;
        engine::Tag pressedHammer;
        engine::Tag hammerCount;
        engine::Tag hammerTimer;
        engine::Tag buyHammer;
        /// The other two difficulties follow it.
        engine::Tag easy;
    };

    FightArea(const Layout& layout, const Tags& tags);

    void updateHammers();
    void updateDifficulty();

private:
    std::array<engine::Node*, 3> m_difficultyMarks{};
    engine::BitmapLabel* m_count;
    engine::BitmapLabel* m_timer;
    engine::Node* m_buyMark;
    float m_maxCountWidth;
};
