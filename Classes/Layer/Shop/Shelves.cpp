/*
 * Creates the ware buttons and keeps their pictures, counts and glow in step with the selection
 * and the user data. `select` moves the selection, while `update` reads the player's stock and
 * level again. Consumables have two fixed pictures, but the upgrade's picture and place follow the
 * character's level, so `showPictures` treats it apart.
 */
#include "Layer/Shop/Shelves.h"

#include "DataManager/UserData.h"
#include "Layer/Shop/ShopTag.h"
#include "engine/actions/Actions.h"

#include <algorithm>
#include <utility>

namespace act = engine::act;

namespace {

constexpr float kHighlightTurnSeconds = 16;

} // namespace

Shelves::Shelves(ov::OVLayer& shop, const Layout& layout) : m_shop(shop), m_layout(layout) {
    const engine::Point upgradePlace = shop.getPointForKey("shop.upgrade.position[0]");
    m_highlight = layout.addSprite("shop.item.highlight", {.at = upgradePlace});
    // A full turn in 16 seconds is 22.5 degrees a second.
    m_highlight->runAction(act::repeatForever(act::rotateBy(kHighlightTurnSeconds, 360)));

    // The picture and place of level 1 serve only until the first `update` or `select`.
    m_buttons[Ware::Upgrade] =
        layout.addButton("shop.upgrade", Ware::Upgrade,
                         {.at = upgradePlace, .image = layout.formatted("shop.upgrade.imageFormatter", 1)});
    for (const Consumable& item : kConsumables) {
        m_buttons[item.ware] = layout.addButton(ov::KeyPath("shop.%s", item.key), item.ware);
        // One step above the menu, so that the buttons do not cover the numbers.
        m_counts[item.ware] =
            layout.addBitmapLabel(ov::KeyPath("shop.%s.number", item.key), "0", {.z = shop.getMenuZOrder() + 1});
    }
    layout.addButton("shop.gemGold", ShopTag::GemGold);
}

void Shelves::select(Ware ware) {
    // The new selection is stored before the old ware is redrawn. `showPictures` compares with
    // `m_selection`, so the other order would leave the old ware looking selected.
    showPictures(std::exchange(m_selection, ware));
    showPictures(ware);
    const Consumable* item = findConsumable(ware);
    m_highlight->setPosition(item ? m_buttons[ware]->getPosition() +
                                        m_shop.getPointForKey("shop.%s.highlight.offset", item->key)
                                  : m_shop.getPointForKey("shop.upgrade.position[0]"));
}

void Shelves::update() {
    showPictures(Ware::Upgrade);
    for (const auto& [ware, count] : m_counts) {
        count->setString(std::to_string(stockOf(ware, UserData::sharedUserData()->getCharacterIndex())));
        // Must follow `setString`, since the width depends on the text. A number 40 wide with room
        // for 30 is squeezed to 0.75; a narrower one keeps its scale of 1.
        count->setScaleX(
            std::min(1.f, m_shop.getFloatForKey("shop.item.numberMaxWidth") / count->getContentSize().width));
    }
}

void Shelves::showPictures(Ware ware) {
    engine::MenuItem* button = m_buttons[ware];
    const bool isSelected = ware == m_selection;
    if (const Consumable* item = findConsumable(ware)) {
        const char* picture = isSelected ? "imageSelected" : "image";
        button->setNormalImage(engine::Sprite::create(m_shop.getCStringForKey("shop.%s.%s", item->key, picture)));
        return;
    }
    // Keeps the index `level - 1` below between 0 and `kMaxLevel - 1`, and the picture's number
    // within the known levels.
    const int level = std::clamp(UserData::sharedUserData()->level(), 1, kMaxLevel);
    const std::string selected = m_layout.formatted("shop.upgrade.imageSelectedFormatter", level);
    button->setNormalImage(
        engine::Sprite::create(isSelected ? selected : m_layout.formatted("shop.upgrade.imageFormatter", level)));
    button->setSelectedImage(engine::Sprite::create(selected));
    button->setPosition(m_shop.getPointForKey("shop.upgrade.position[%d]", level - 1));
}
