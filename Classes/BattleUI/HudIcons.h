#pragma once

#include "BattleUI/BattleUITypes.h"
#include "BattleUI/HudCanvas.h"

/// The icons of the store items that the player still holds. They stand in a column, in the order of their coming,
/// and close ranks when one is used up. The max-combo icon stands by the combo instead, which places it.
class HudIcons {
public:
    explicit HudIcons(const HudCanvas& canvas);

    void setVisible(ItemIcon icon, bool visible, GoddessBlessEffectType effect);
    void reset();

    engine::Node& getMaxComboIcon() const { return *m_maxCombo; }

private:
    engine::Sprite* spriteOf(ItemIcon icon, GoddessBlessEffectType effect) const;
    void show(engine::Sprite* sprite);
    void hide(engine::Sprite* sprite);
    void updateIconPosition();

    ov::OVLayer& m_layer;
    std::array<engine::Sprite*, kGoddessBlessEffectCount> m_blessings{};
    engine::Sprite* m_emergencyJump;
    engine::Sprite* m_emergencyEjection;
    engine::Sprite* m_maxCombo;
    /// Without those that are fading away.
    std::vector<engine::Sprite*> m_shown;
};
