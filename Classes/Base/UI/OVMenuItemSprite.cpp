#include "Base/UI/OVMenuItemSprite.h"

namespace ov {

namespace {

constexpr float kPressedScale = 0.95f;

} // namespace

OVMenuItemSprite::OVMenuItemSprite(Node* normal, Node* selected, Node* disabled, Callback callback)
    : MenuItem(normal, selected, disabled, std::move(callback)),
      m_onSelect([](OVMenuItemSprite* item) { item->setScale(item->getScale() * kPressedScale); }),
      m_onUnselect([](OVMenuItemSprite* item) { item->setScale(item->getScale() / kPressedScale); }) {}

// A screen may also select a button to mark it as chosen; reacting only to a change keeps the scale from drifting.
void OVMenuItemSprite::selected() {
    const bool wasSelected = isSelected();
    MenuItem::selected();
    if (!wasSelected && m_onSelect)
        m_onSelect(this);
}

void OVMenuItemSprite::unselected() {
    const bool wasSelected = isSelected();
    MenuItem::unselected();
    if (wasSelected && m_onUnselect)
        m_onUnselect(this);
}

} // namespace ov
