/*
 * Builds three stacked sprites for each of the pause, attack and jump buttons and picks which one
 * shows by visibility. No separate flag is kept: a button counts as disabled while its disabled
 * sprite is visible, and setSelected relies on that. The sprites hang on the canvas's layer, so
 * rebuilding must take the old ones off first.
 */
#include "BattleUI/HudButtons.h"

#include "Base/Text/Format.h"
#include "DataManager/UserData.h"

namespace {

constexpr int kFaintOpacity = 102;
constexpr int kOpacityLostPerTouch = 20;
constexpr std::string_view kAttackName = "Skill[0]";
constexpr std::string_view kJumpName = "Skill[1]";

} // namespace

HudButtons::HudButtons(const HudCanvas& canvas)
    : m_canvas(canvas), m_option(make("Option", canvas.layer().getCStringForKey("Option.Image"))),
      m_attack(makeSkill(kAttackName)), m_jump(makeSkill(kJumpName)) {}

// The new sprites start at the section's positions, enabled and unfaded, so a swap by setReversed
// or an earlier setAllEnabled(false) has to be applied again.
void HudButtons::rebuildSkills() {
    for (const Button& skill : {m_attack, m_jump})
        for (engine::Sprite* sprite : skill.sprites())
            sprite->removeFromParent();
    m_attack = makeSkill(kAttackName);
    m_jump = makeSkill(kJumpName);
}

void HudButtons::setSelected(UIButtonType type, bool selected) {
    // Without this, releasing a disabled button would show its normal picture together with the
    // disabled one.
    if (!isEnabled(type))
        return;
    button(type).normal->setVisible(!selected);
    button(type).selected->setVisible(selected);
}

void HudButtons::setAllEnabled(bool enabled) {
    for (const Button& each : {m_option, m_attack, m_jump}) {
        each.normal->setVisible(enabled);
        each.selected->setVisible(false);
        each.disabled->setVisible(!enabled);
    }
}

void HudButtons::setReversed(bool reversed) {
    const engine::Point attack = m_attack.normal->getPosition();
    const engine::Point jump = m_jump.normal->getPosition();
    // Swaps only when the order is wrong, so a repeated call changes nothing. With attack at x 400
    // and jump at 80, reversed swaps them; the next call finds 80 > 400 false.
    if (reversed ? attack.x > jump.x : attack.x < jump.x) {
        m_attack.moveTo(jump);
        m_jump.moveTo(attack);
    }
}

void HudButtons::fadeSkills() {
    for (const Button& skill : {m_attack, m_jump}) {
        // From 255, seven calls leave 115; the eighth would give 95 and is held at 102.
        const int opacity = std::max(skill.normal->getOpacity() - kOpacityLostPerTouch, kFaintOpacity);
        skill.normal->setOpacity(static_cast<std::uint8_t>(opacity));
        skill.selected->setOpacity(static_cast<std::uint8_t>(opacity));
    }
}

void HudButtons::Button::moveTo(engine::Point position) const {
    for (engine::Sprite* sprite : sprites())
        sprite->setPosition(position);
}

const HudButtons::Button& HudButtons::button(UIButtonType type) const {
    return type == UIButtonType::Attack ? m_attack : type == UIButtonType::Jump ? m_jump : m_option;
}

HudButtons::Button HudButtons::make(std::string_view name, std::string_view frame) const {
    const engine::Point position = m_canvas.layer().getPointForKey("%s.Position", name);
    const auto picture = [&] { return m_canvas.addPanel(frame, position); };
    Button made{picture(), stopAndHide(picture()), stopAndHide(picture()), {}};
    // Measured once here; moveTo leaves it alone, so it keeps the place of making.
    made.rect = made.normal->getBoundingBox();
    made.disabled->setOpacity(kFaintOpacity);

    // This copy does not fade with its parent, so a faint button lights up under the finger.
    auto* highlight = engine::Sprite::createWithSpriteFrameName(frame);
    highlight->setPosition(made.selected->getContentSize().center());
    made.selected->addChild(highlight);
    return made;
}

HudButtons::Button HudButtons::makeSkill(std::string_view name) const {
    return make(name, ov::formatText(m_canvas.layer().getCStringForKey("%s.Image Formatter", name),
                                     UserData::sharedUserData()->getCharacterIndex()));
}
