#pragma once

#include "BattleUI/BattleUITypes.h"
#include "BattleUI/HudCanvas.h"

/// The pictures of the pause, attack and jump buttons. They take no touches: the run reads its halves of the window
/// and says which button is down. The two skill buttons fade as the player gets used to them.
class HudButtons {
public:
    explicit HudButtons(const HudCanvas& canvas);
    /// Makes the skill buttons anew, for the character that is chosen now.
    void rebuildSkills();

    /// Where the button was made, even if it has changed places since.
    engine::Rect getRect(UIButtonType type) const { return button(type).rect; }
    bool isEnabled(UIButtonType type) const { return !button(type).disabled->isVisible(); }

    void setSelected(UIButtonType type, bool selected);
    void setAllEnabled(bool enabled);
    void setReversed(bool reversed);
    void fadeSkills();

private:
    struct Button {
        engine::Sprite* normal = nullptr;
        engine::Sprite* selected = nullptr;
        engine::Sprite* disabled = nullptr;
        engine::Rect rect;

        std::array<engine::Sprite*, 3> sprites() const { return {normal, selected, disabled}; }
        void moveTo(engine::Point position) const;
    };

    const Button& button(UIButtonType type) const;
    Button make(std::string_view name, std::string_view frame) const;
    Button makeSkill(std::string_view name) const;

    const HudCanvas& m_canvas;
    Button m_option;
    Button m_attack;
    Button m_jump;
};
