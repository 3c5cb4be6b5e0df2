/*
 * Shows and hides the item icons, all made up front and left transparent until needed. m_shown
 * lists those on display in the order they came, and the column is laid out from it. Showing
 * appends and lays out at once, while hiding removes at once but lays out only after the icon has
 * faded.
 */
#include "BattleUI/HudIcons.h"

#include "Base/Text/Format.h"
#include "engine/actions/Actions.h"

#include <algorithm>

namespace act = engine::act;

namespace {

constexpr float kCloseRanksAfterSeconds = 0.3f;

} // namespace

HudIcons::HudIcons(const HudCanvas& canvas)
    : m_layer(canvas.layer()), m_emergencyJump(canvas.addSprite("storeItem.icon.emergencyJump")),
      m_emergencyEjection(canvas.addSprite("storeItem.icon.emergencyEjection")),
      m_maxCombo(canvas.addSprite("storeItem.icon.maxCombo")) {
    const std::string_view format = m_layer.getCStringForKey("storeItem.icon.goddess.imageFormatter");
    for (int effect = 0; effect < kGoddessBlessEffectCount; ++effect)
        m_blessings[effect] = canvas.addFrame(ov::formatText(format, effect));
    // Anchored on its left edge, so that it extends away from the combo line it follows.
    m_maxCombo->setAnchorPoint({0, 0.5f});
    reset();
}

void HudIcons::setVisible(ItemIcon icon, bool visible, GoddessBlessEffectType effect) {
    engine::Sprite* sprite = spriteOf(icon, effect);
    // Asking for the present state does nothing, which keeps a sprite from entering m_shown twice.
    // An effect outside the range has no sprite and is ignored.
    if (!sprite || visible == (std::ranges::find(m_shown, sprite) != m_shown.end()))
        return;
    if (visible)
        show(sprite);
    else
        hide(sprite);
}

void HudIcons::reset() {
    m_shown.clear();
    for (engine::Sprite* sprite : m_blessings)
        stopAndClear(sprite);
    for (engine::Sprite* sprite : {m_emergencyJump, m_emergencyEjection, m_maxCombo})
        stopAndClear(sprite);
}

engine::Sprite* HudIcons::spriteOf(ItemIcon icon, GoddessBlessEffectType effect) const {
    switch (icon) {
    case ItemIcon::EmergencyJump: return m_emergencyJump;
    case ItemIcon::MaxCombo: return m_maxCombo;
    case ItemIcon::EmergencyEjection: return m_emergencyEjection;
    case ItemIcon::GoddessBless: break;
    }
    // A negative effect becomes a huge index in this cast, so the one upper bound covers both
    // ends.
    const auto index = static_cast<std::size_t>(effect);
    return index < m_blessings.size() ? m_blessings[index] : nullptr;
}

void HudIcons::show(engine::Sprite* sprite) {
    // An icon that returns while fading would otherwise be carried on to transparent by its old
    // actions.
    sprite->stopAllActions();
    sprite->setScale(1);
    sprite->setOpacity(255);
    m_shown.push_back(sprite);
    updateIconPosition();
}

void HudIcons::hide(engine::Sprite* sprite) {
    sprite->runAction(
        act::sequence({act::scaleTo(0.1f, 1.2f), act::parallel({act::fadeOut(0.1f), act::scaleTo(0.1f, 0.3f)})}));
    // It leaves the list right away, so it can be shown again during its fade. The fade takes 0.2
    // seconds and the others move up at 0.3.
    std::erase(m_shown, sprite);
    m_layer.runAfter(kCloseRanksAfterSeconds, [this] { updateIconPosition(); });
}

void HudIcons::updateIconPosition() {
    engine::Point position = m_layer.getPointForKey("storeItem.icon.position");
    for (engine::Sprite* sprite : m_shown) {
        if (sprite == m_maxCombo)
            continue;
        sprite->setPosition(position);
        // With a position of y 100 and an offset of 40, the icons stand at 100, 140, 180.
        position.y += m_layer.getFloatForKey("storeItem.icon.yOffset");
    }
}
