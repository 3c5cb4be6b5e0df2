/*
 * Routes button touches and builds the replaceable parts of a screen on the layer it was given. A
 * touch, or `pressButton` in its place, reaches `onMenuItemTouch`, which locks input, and the
 * answer of `onButton` decides whether it is unlocked. Lists, bars and shadows are found by tag,
 * so adding one again removes its predecessor.
 */
#include "Layer/Common/Screen.h"

#include "Base/Audio/OVAudio.h"
#include "Base/Device/OVSpinner.h"
#include "Base/UI/OVLayerModal.h"

namespace {

constexpr float kFirstRefreshSeconds = 0.01f;

} // namespace

// The lambda makes a virtual call, so a derived screen's own `onMenuItemTouch` is reached.
Screen::Screen(ov::OVLayer& layer)
    : Layout(layer, [this](engine::MenuItem* item) { onMenuItemTouch(item); }), m_layer(layer) {}

bool Screen::isBusy() const {
    return ov::OVSpinner::sharedSpinner()->isVisible();
}

void Screen::onMenuItemTouch(engine::MenuItem* item) {
    if (isBusy())
        return;
    // Switched off before `onButton` runs, so that a second touch cannot act on a screen that is
    // already leaving or waiting.
    m_layer.setInputEnabled(false);
    ov::OVAudio::sharedAudio()->playDefaultEffect();
    if (onButton(item->getTag(), item) == Input::Resume)
        m_layer.setInputEnabled(true);
}

void Screen::pressButton(engine::Tag tag) {
    auto* item = m_layer.getMenu()->getChildByTag<engine::MenuItem>(tag);
    if (item && !ov::OVLayerModal::covers(m_layer))
        onMenuItemTouch(item);
}

ScrollList* Screen::addList(engine::Tag tag, const ListShape& shape, int zOrder) {
    // Destroys no more than the child with this tag, so a refresh can call this again without
    // stacking lists.
    m_layer.removeChildByTag(tag);
    auto* list = engine::create<ScrollList>(*this, shape);
    m_layer.addChild(list, zOrder, tag);
    m_layer.linkTouch(list);
    return list;
}

void Screen::addScrollBar(ScrollList* list, engine::Tag tag) {
    list->setScrollBar(replaceSprite("scrollBar", tag));
}

void Screen::addShadows(ScrollList* list, engine::Tag topTag, engine::Tag bottomTag) {
    // Made in a statement of its own because the order in which arguments are evaluated is
    // unspecified; this way the top shadow is added first.
    engine::Sprite* top = replaceSprite("topShadow", topTag);
    list->setShadows(top, replaceSprite("bottomShadow", bottomTag));
}

void Screen::refreshSoon(std::function<void()> refresh) {
    m_layer.runAfter(kFirstRefreshSeconds, std::move(refresh));
}

engine::Sprite* Screen::replaceSprite(std::string_view element, engine::Tag tag) {
    m_layer.removeChildByTag(tag);
    return addSprite(element, {.tag = tag});
}
