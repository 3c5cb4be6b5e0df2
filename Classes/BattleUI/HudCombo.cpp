/*
 * Keeps the hit count and writes it as "count/maximum", then lines up two icons behind the text.
 * Each change of the count, the base or the shown maximum ends in updateComboLabel, because a
 * longer text pushes the icons along.
 */
#include "BattleUI/HudCombo.h"

#include <cmath>
#include <fmt/format.h>

using engine::Point;

HudCombo::HudCombo(const HudCanvas& canvas, engine::Node& maxComboIcon)
    : m_section(canvas.layer()), m_label(canvas.addNumber("score.combo")), m_icon(canvas.addSprite("score.combo.icon")),
      m_maxComboIcon(maxComboIcon) {
    updateComboLabel();
}

void HudCombo::setShownMaximum(int count) {
    m_shownMaximum = count;
    updateComboLabel();
}

void HudCombo::setBase(int count) {
    m_base = count;
    // A higher base lifts the count with it; a lower one leaves hits already landed.
    m_count = std::max(m_count, m_base);
    updateComboLabel();
}

void HudCombo::countHit() {
    // The limit is m_maximum, while the label prints m_shownMaximum, which is set separately.
    m_count = std::min(m_count + 1, m_maximum);
    updateComboLabel();
}

void HudCombo::fallBack() {
    m_count = m_base;
    updateComboLabel();
}

void HudCombo::updateComboLabel() {
    m_label->setString(fmt::format("{}/{}", m_count, m_shownMaximum));
    // Truncated to whole units: a label 61 wide gives 30.
    const Point halfLabel(std::trunc(m_label->getBoundingBox().size.width / 2), 0);
    m_icon->setPosition(m_label->getPosition() + halfLabel + m_section.getPointForKey("score.combo.icon.offset"));
    m_maxComboIcon.setPosition(m_icon->getPosition() + Point(m_icon->getContentSize().width, 0) +
                               m_section.getPointForKey("storeItem.icon.maxCombo.offset"));
}
