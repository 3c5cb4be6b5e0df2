/*
 * Fills the card that explains the selected ware. The constructor lays out all labels and buttons
 * once; after that each call of show looks up the ware and its price, rewrites the texts, and
 * hides what does not apply. Only the map picture is built anew each time. The card changes
 * nothing the player owns: its buttons carry ShopTag values.
 */
#include "Layer/Shop/WareCard.h"

#include "Base/App/Formulas.h"
#include "Base/Config/OVConfig.h"
#include "DataManager/UserData.h"
#include "Layer/Shop/ShopTag.h"
#include "Stage/MapOpening.h"
#include "Stage/StageLogic.h"

using engine::HAlign;
using engine::VAlign;

namespace {

constexpr TextStyle kNameStyle{Font::Bold, 17, {30, 112, 181}};
constexpr TextStyle kDescriptionStyle{Font::Default, 14, {36, 115, 182}, HAlign::Left};
constexpr TextStyle kWarningStyle{Font::Default, 14, {255, 0, 0}};
constexpr TextStyle kMapIntroStyle{Font::Default, 14, {195, 29, 76}, HAlign::Left};
constexpr TextStyle kPriceStyle{Font::Bold, 12, {255, 255, 255}};

/// What the combo item adds to the highest combo.
constexpr int kMaxComboBonus = 2;
/// The price and its icon are laid out for four digits, and part by this much for each further one.
constexpr int kUsualPriceDigits = 4;
// Half of a digit's share, because the number and the icon each move by this much, in opposite
// directions.
constexpr float kHalfDigitWidth = 3;

// The name is the last part of a key under updateComponents, and the values fill the placeholders
// of the text found there.
template <class... Values>
std::string cardText(std::string_view name, const Values&... values) {
    return ov::text(ov::KeyPath("lang.StageSceneShopLayer.updateComponents.%s", name), values...);
}

/// The next thing that upgrading opens: a map, then the harder modes.
std::string nextMilestone(int level) {
    // The division rounds down, so this is the first map still closed. If kLevelsPerMap were 5,
    // level 7 would give map 2, announced for level 10; level 10 itself would already give map 3.
    // The comparison keeps the index within the configured maps.
    if (const int map = level / kLevelsPerMap + 1; map < ov::config().countForKey("Map"))
        return cardText("upgradeMapIntro[0]", kLevelsPerMap * map, ov::config().stdStringForKey("Map[%d].name", map));
    // Reached once no further map is left to open, so the modes are announced after the last map,
    // and the final text stands when nothing is left.
    if (level < UserData::kHardModeLevel)
        return cardText("upgradeMapIntro[1]", UserData::kHardModeLevel);
    if (level < UserData::kHellModeLevel)
        return cardText("upgradeMapIntro[2]", UserData::kHellModeLevel);
    return cardText("upgradeMapIntro[3]");
}

} // namespace

WareCard::WareCard(ov::OVLayer& shop, const Layout& layout) : m_shop(shop), m_layout(layout) {
    // One step above the menu, so that the buttons do not cover the price and its icon.
    const Placement aboveMenu{.z = shop.getMenuZOrder() + 1};
    m_name = layout.addLabel("item.name", "", kNameStyle);
    m_description = layout.addLabel("item.description", "", kDescriptionStyle);
    m_description->setVerticalAlignment(VAlign::Top);
    m_mapDescription = layout.addLabel("item.mapDescription", "", kDescriptionStyle);
    m_mapDescription->setVerticalAlignment(VAlign::Top);
    m_warning = layout.addLabel("item.warning", ov::text("lang.StageSceneShopLayer.init.itemWarning"), kWarningStyle);
    m_warning->setHorizontalAlignment(HAlign::Left);
    m_mapIntro =
        layout.addLabel("item.mapIntro", ov::text("lang.StageSceneShopLayer.init.itemMapIntro"), kMapIntroStyle);
    m_mapIntro->setVerticalAlignment(VAlign::Bottom);

    m_price = layout.addLabel("item.price.value", "", kPriceStyle, aboveMenu);
    m_priceIcon = layout.addSprite("item.price.gold", {.z = aboveMenu.z, .at = layout.positionOf("item.price")});
    m_buy = layout.addButton("item.buy", ShopTag::Buy);
    m_mapChooser = {layout.addSprite("item.mapBg"), layout.addButton("item.mapLeftButton", ShopTag::PreviousMap),
                    layout.addButton("item.mapRightButton", ShopTag::NextMap)};
}

// A ware that is not in kConsumables is treated as the upgrade. A missing price then means that
// the character has reached the last level, and the buy button is disabled.
void WareCard::show(Ware ware) {
    const Consumable* item = findConsumable(ware);
    const std::optional<int> price = priceOf(ware);
    item ? describeConsumable(*item) : describeUpgrade();
    m_warning->setVisible(item && item->isSpentAtStart);
    // At the last level describeUpgrade returns before it writes this text, so the label has to be
    // hidden or it would keep an outdated one.
    m_mapIntro->setVisible(!item && price);
    showPrice(price);
    resetMapButtonImage(ware == Ware::MapSelect);
}

void WareCard::describeUpgrade() {
    const UserData* userData = UserData::sharedUserData();
    const int level = userData->level();
    // Character and vehicle stay the same for both levels, so the two numbers differ by the
    // upgrade alone.
    const auto powerAt = [&](int atLevel) {
        return app::conf::getCharacterAttackPower(userData->getCharacterIndex(), atLevel, userData->vehicleIndex());
    };
    // The map choice may have been shown before, and its text would otherwise remain.
    m_mapDescription->setString("");
    if (level >= kMaxLevel) {
        m_name->setString(cardText("upgradeNameMaxLevel"));
        m_description->setString(cardText("upgradeDescMaxLevel", powerAt(level)));
        return;
    }
    m_name->setString(cardText("upgradeName", level, level + 1));
    m_description->setString(cardText("upgradeDesc", powerAt(level), powerAt(level + 1)));
    m_mapIntro->setString(nextMilestone(level));
}

void WareCard::describeConsumable(const Consumable& item) {
    const ov::KeyPath key("message.%s", item.descriptionText);
    // The text of the combo item has a placeholder for its bonus, the others are taken as they
    // are.
    const std::string description = item.ware == Ware::MaxCombo ? ov::text(key, kMaxComboBonus) : ov::text(key);
    const bool isMap = item.ware == Ware::MapSelect;
    m_name->setString(cardText(item.nameText));
    // The map choice has a description label of its own. One of the two is always emptied, so that
    // no text of the previous ware is left.
    m_description->setString(isMap ? "" : description);
    m_mapDescription->setString(isMap ? description : "");
}

void WareCard::showPrice(std::optional<int> price) {
    const std::string digits = price ? std::to_string(*price) : "";
    // Five digits give 3, so the number moves right by 3 and the icon left by 3. Three digits give
    // -3 and bring them closer together. The length must be signed for this: an unsigned 3 - 4
    // would wrap around. Without a price the result is -12, but then the text is empty and the
    // icon hidden.
    const engine::Point spread(kHalfDigitWidth * static_cast<float>(std::ssize(digits) - kUsualPriceDigits), 0);
    m_buy->setEnabled(price.has_value());
    m_price->setString(digits);
    m_price->setPosition(m_layout.positionOf("item.price.value") + spread);
    m_priceIcon->setVisible(price.has_value());
    m_priceIcon->setPosition(m_layout.positionOf("item.price") - spread);
}

// Frame and arrows need the map choice to be in stock, while the map itself also shows without it,
// in its other picture.
void WareCard::resetMapButtonImage(bool visible) {
    const bool isOwned = UserData::sharedUserData()->getMapSelectNumber() > 0;
    for (engine::Node* node : m_mapChooser)
        node->setVisible(visible && isOwned);
    // The picture depends on the stock and on the chosen map, so the old sprite gives way to a new
    // one. On the first call there is none yet.
    if (m_map)
        m_map->removeFromParent();
    const std::string picture = m_layout.formatted(isOwned ? "item.map.imageFormatter" : "item.map.imageDisFormatter",
                                                   StageLogic::sharedStageLogic()->getMapIndex());
    m_map = m_layout.addSprite("item.map", {.z = m_shop.getMenuZOrder() + 1, .image = picture, .visible = visible});
}
