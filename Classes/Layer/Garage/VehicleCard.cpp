/*
 * Builds a vehicle's card as a disabled button that carries the slot, with the figures and a small
 * menu placed on it. The constructor lays out the parts, but the experience bar and the feed price
 * get their values in `update`, so that must follow before the card is shown. For a slot without a
 * vehicle the constructor stops after the picture, and the empty `m_face` then tells `update` that
 * there is nothing to fill.
 */
#include "Layer/Garage/VehicleCard.h"

#include "Base/Config/OVConfig.h"
#include "Layer/Garage/GarageTag.h"
#include "Layer/Garage/VehicleStatTexts.h"

using Tag = GarageTag;

namespace {

constexpr TextStyle kCoreStatStyle{Font::Default, 11, engine::kWhite, {}};
constexpr TextStyle kDefaultStatStyle{Font::Default, 11, {30, 98, 126}, {}};
constexpr TextStyle kLevelStyle{Font::Default, 13, {169, 1, 86}, {}};
constexpr TextStyle kFigureStyle{Font::Bold, 8, engine::kWhite, {}};

std::string levelText(int level) {
    return fmt::format("Lv. {}", level);
}

} // namespace

// The level is passed in, so the one shown may differ from the vehicle's present level. The two
// stat texts are read by slot and show the present state. The rank picture is not kept, since
// `update` doesn't change it.
VehicleCard::Face::Face(const Layout& centre, OwnedVehicle vehicle, int shownLevel)
    : coreStat(centre.addLabel("vehicle.coreStat", getCoreStatString(vehicle.slot()), kCoreStatStyle,
                               {.tag = Tag::CoreStat})),
      defaultStat(centre.addLabel("vehicle.defaultStat", getDefaultStatString(vehicle.slot()), kDefaultStatStyle,
                                  {.tag = Tag::DefaultStat})),
      level(centre.addLabel("vehicle.level", levelText(shownLevel), kLevelStyle, {.tag = Tag::Level})) {
    centre.addSprite("vehicle.rank",
                     {.image = centre.formatted("vehicle.rank.imageFormatter", vehicle.rareness(), vehicle.rank())});
}

VehicleCard::VehicleCard(const Layout& page, ov::OVLayer& layer, OwnedVehicle vehicle) : m_vehicle(vehicle) {
    const std::string picture = vehicle.exists() ? page.formatted("vehicle.background.imageFormatter", vehicle.type())
                                                 : page.screen().getStdStringForKey("vehicle.background.imageDefault");
    m_node = page.addButton("vehicle.background", Tag::Card, {.image = picture, .carries = vehicle.boxedSlot()});
    // The card itself takes no press. Its buttons sit in a menu of their own and are not affected
    // by this.
    m_node->setEnabled(false);
    // The parts below need the configuration of a known type. Their pointers stay null on a blank
    // card.
    if (!vehicle.exists())
        return;

    const engine::Point centre = m_node->getContentSize().center();
    const Layout face = page.on(m_node).at(centre);
    addButtons(page, layer, centre);
    m_face.emplace(face, vehicle, vehicle.level());
    m_feedPrice = face.addLabel("vehicle.herbPrice", "", kFigureStyle, {.tag = Tag::FeedPrice});
    auto* bar = Layout::makeSprite(page.screen().getCStringForKey("vehicle.exp.image"));
    m_expBar = face.add("vehicle.exp", engine::ProgressBar::create(bar), {.tag = Tag::ExpBar});
    m_attackPower =
        face.addLabel("vehicle.attackPower",
                      ov::text("lang.VehicleLayer.changeCard.attackPower", vehicle.attackPowerAt(vehicle.level())),
                      kFigureStyle, {.tag = Tag::AttackPower});
}

// The buttons turn with the card, so they need a menu of its own.
void VehicleCard::addButtons(const Layout& page, ov::OVLayer& layer, engine::Point centre) {
    ov::OVLayer* holder = ov::OVLayer::create();
    // The menu must exist before it is tagged and before buttons are added to it.
    holder->initMenu();
    holder->getMenu()->setTag(Tag::CardMenu);
    // Touches that reach this menu are also passed on to what lies beneath.
    holder->getMenu()->setSwallowTouchesEnabled(false);
    m_node->addChild(holder);
    layer.linkTouch(holder);

    const Layout buttons = page.in(holder).at(centre);
    m_feed = buttons.addButton("vehicle.feed", Tag::Feed);
    // While its breeding runs, a parent can be neither fed nor given up. This is set once, when
    // the card is built, and `update` leaves it alone.
    m_feed->setEnabled(!m_vehicle.isBreedingParent());
    buttons.addButton("vehicle.delete", Tag::GiveUp)->setEnabled(!m_vehicle.isBreedingParent());
}

void VehicleCard::update() {
    if (!m_face)
        return;
    m_face->level->setString(levelText(m_vehicle.level()));
    m_face->coreStat->setString(getCoreStatString(m_vehicle.slot()));
    m_face->defaultStat->setString(getDefaultStatString(m_vehicle.slot()));
    m_attackPower->setString(
        ov::text("lang.VehicleLayer.updateComponents.attackPower", m_vehicle.attackPowerAt(m_vehicle.level())));
    m_expBar->setPercentage(m_vehicle.expPercent());
    m_feedPrice->setString(std::to_string(m_vehicle.feedPrice()));
    // At level 15 there is no next level to pay for: the price and the button vanish, and the bar
    // stands at 100. Below that, both are shown again.
    m_feedPrice->setVisible(m_vehicle.canBeFed());
    m_feed->setVisible(m_vehicle.canBeFed());
}
