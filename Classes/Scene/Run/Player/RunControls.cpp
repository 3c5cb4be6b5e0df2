/*
 * Turns touches into jumps, attacks and the options box. press and release both ask skillAt which
 * half was touched, so the setting for reversed controls has to be kept in that one place.
 */
#include "Scene/Run/Player/RunControls.h"

#include "Scene/Run/RunSystems.h"

void RunControls::setReversed(bool reversed) {
    m_isReversed = reversed;
    hud().checkControlReverse(reversed);
}

// A disabled button claims no touches, so a touch there counts as a jump or an attack.
bool RunControls::isOnOptionButton(engine::Point touch) const {
    return hud().getButtonEnabled(UIButtonType::Option) && hud().getButtonRect(UIButtonType::Option).contains(touch);
}

UIButtonType RunControls::skillAt(engine::Point touch) const {
    // The comparison with m_isReversed swaps the halves. On a screen 960 wide, a touch at 600 is
    // an attack, or a jump when reversed; the exact middle belongs to the right half.
    return (touch.x >= run::screenWidth() / 2) != m_isReversed ? UIButtonType::Attack : UIButtonType::Jump;
}

bool RunControls::canPlayerAct() const {
    return m_run.scene.getState() == RunState::Running && !player().isDead() && !m_run.rescues.isEjecting();
}

void RunControls::press(engine::Point touch) const {
    if (!m_run.scene.isUnderWay())
        return;
    // Asked before canPlayerAct, so the options open even when she is dead or being ejected.
    if (isOnOptionButton(touch)) {
        m_run.scene.optionsClicked();
    } else if (canPlayerAct()) {
        const UIButtonType skill = skillAt(touch);
        hud().setSkillButtonTransparency();
        if (skill == UIButtonType::Attack)
            m_run.attacks.ourBossAttack();
        else
            m_run.jumps.ourBossTouchJump();
        hud().setButtonSelected(skill, true);
    }
}

void RunControls::release(engine::Point touch) const {
    if (m_run.scene.isUnderWay() && !isOnOptionButton(touch) && !player().isDead() && !m_run.rescues.isEjecting())
        hud().setButtonSelected(skillAt(touch), false);
}
