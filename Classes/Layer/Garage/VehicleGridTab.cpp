/*
 * Shows the player's vehicles as a grid of three columns beside one large card, and handles
 * choosing, feeding and giving up. A reload builds the page from the garage's list, then the grid,
 * the choice buttons and the card. `updateComponents` afterwards brings everything that can change
 * up to date without a rebuild: the choice, the levels and the card's figures. The chosen vehicle
 * is kept in the garage and read back from there, whereas the vehicle on the card is held by
 * `m_card`. Feeding and giving up go through a question and a network request before the display
 * changes.
 */
#include "Layer/Garage/VehicleGridTab.h"

#include "Base/Config/OVConfig.h"
#include "Base/Network/OVNetwork.h"
#include "DataManager/MinionManager.h"
#include "Layer/Common/CardFlip.h"
#include "Layer/Common/Fitting.h"
#include "Layer/Common/Stretching.h"
#include "Layer/Garage/VehicleLayer.h"

namespace {

constexpr int kColumns = 3;
constexpr int kBehindZOrder = -2; ///< Beneath a button's own picture, too.
constexpr int kShadowZOrder = 10;
constexpr float kPhotoScale = 0.75f;
constexpr TextStyle kCellStyle{Font::Bold, 9, engine::kWhite, {}};

} // namespace

void VehicleGridTab::reloadVehicles() {
    openPage();
    // The cells and the card point to nodes of the page that was open before. Without the reset,
    // `changeCard` would try to remove the old card's node.
    m_cells.clear();
    m_card.reset();
    addBackground();

    const std::vector<OwnedVehicle> vehicles = m_garage.getNewMarks().listNewFirst();
    // The card opens on the chosen vehicle, or on the first in the grid if none is chosen or the
    // chosen one is not listed.
    auto shown = std::ranges::find(vehicles, OwnedVehicle(m_garage.getSelectedVehicleIndex()));
    if (shown == vehicles.end())
        shown = vehicles.begin();
    addGrid(vehicles, static_cast<int>(shown - vehicles.begin()));
    addChoiceButtons();
    // Comes last, because it ends in `updateComponents`, which uses the cells and the choice
    // buttons. With no vehicles `shown` is the end of the list and must not be read, so a blank
    // card is made.
    changeCard(vehicles.empty() ? OwnedVehicle(OwnedVehicle::kNoSlot) : *shown);
}

void VehicleGridTab::addBackground() {
    const engine::Rect gap = areaOf(m_garage, "vehicles.background.center");
    // The panel is stretched around the configured gap: its centre gives the place, its width the
    // amount.
    addStretchedPanel(page(), "vehicles.background", {gap.midX(), gap.midY()}, gap.size.width, kBehindZOrder);
}

void VehicleGridTab::addGrid(const std::vector<OwnedVehicle>& vehicles, int highlighted) {
    const ListShape shape{.viewport = areaOf(m_garage, "vehicles"),
                          .rowCount = static_cast<int>(vehicles.size()),
                          .rowHeight = m_garage.getFloatForKey("vehicles.elem.yInterval"),
                          .padding = m_garage.getFloatForKey("vehicles.yPadding"),
                          .columns = kColumns,
                          .columnDistance = m_garage.getFloatForKey("vehicles.elem.xInterval")};
    ScrollList* grid = addList(Tag::Grid, shape, m_garage.getPointForKey("vehicles.elem.startPosition").x);

    // The index counts cells, not lines. Marks get one step above the grid's menu, and the
    // highlight two, so it lies over both.
    for (int i = 0; i < shape.rowCount; ++i)
        addCell(grid->row(i), vehicles[static_cast<std::size_t>(i)], grid->getMenuZOrder() + 1);
    // Made even for an empty grid, where it is merely hidden, so that `m_highlight` is set in
    // either case.
    m_highlight = grid->row(highlighted)
                      .addSprite("vehicles.highlight",
                                 {.tag = Tag::Highlight, .z = grid->getMenuZOrder() + 2, .visible = !vehicles.empty()});
    if (vehicles.empty())
        page().addSprite("vehicles.empty");

    grid->setScrollBar(page().addSprite("vehicles.scrollBar", {.tag = Tag::ScrollBar}));
    auto* upperShadow = page().addSprite("vehicles.upperShadow", {.tag = Tag::GridUpperShadow, .z = kShadowZOrder});
    grid->setShadows(upperShadow,
                     page().addSprite("vehicles.lowerShadow", {.tag = Tag::GridLowerShadow, .z = kShadowZOrder}));
    const int linesAbove = highlighted / kColumns;
    grid->scrollTo(grid->getPositionY() + float(linesAbove) * shape.rowHeight);
}

void VehicleGridTab::addCell(const Layout& place, OwnedVehicle vehicle, int markZOrder) {
    // Added to the place in the grid and not to the button, so it can lie above the grid's menu.
    if (vehicle.isBreedingParent())
        place.addSprite("vehicles.breeding", {.tag = Tag::BreedingMark, .z = markZOrder});
    auto* button =
        place.addButton("vehicles.elem.button", Tag::Vehicle,
                        {.image = place.formatted("vehicles.elem.button.formatter", vehicle.statClass()),
                         .pressedImage = place.formatted("vehicles.elem.button.formatterSel", vehicle.statClass()),
                         .carries = vehicle.boxedSlot()});

    // What follows is placed on the button, and moves with it.
    const Layout cell = place.on(button);
    cell.addSprite("vehicles.elem.bg", {.z = kBehindZOrder});
    auto* photo =
        cell.addSprite("vehicles.elem.photo",
                       {.z = kBehindZOrder, .image = cell.formatted("vehicles.elem.photo.formatter", vehicle.type())});
    // The negative factor mirrors the photo, and the size stays at three quarters in both
    // directions.
    photo->setScaleX(-kPhotoScale);
    photo->setScaleY(kPhotoScale);
    const std::string rank = cell.formatted("vehicles.elem.rank.formatter", vehicle.rareness(), vehicle.rank());
    cell.addSprite("vehicles.elem.rank", {.z = 1, .image = rank})
        ->setScale(m_garage.getFloat1ForKey("vehicles.elem.rank.scale"));
    squeezeToWidth(cell.addLabel("vehicles.elem.name", vehicle.name(), kCellStyle, {.z = 1}),
                   m_garage.getFloatForKey("vehicles.elem.name.maxWidth"));
    // Decided while the cell is built. A change of the marks shows at the next reload.
    if (m_garage.getNewMarks().contains(vehicle.slot()))
        cell.addSprite("vehicles.elem.new", {.z = 1});
    // These two parts are kept because they change later. The level is left blank here and filled
    // by `updateComponents`.
    m_cells.push_back({vehicle, cell.addSprite("vehicles.elem.riding", {.tag = Tag::RidingMark, .z = 1}),
                       cell.addLabel("vehicles.elem.level", "", kCellStyle, {.tag = Tag::Level, .z = 1})});
}

void VehicleGridTab::addChoiceButtons() {
    // Placed around the card's position but added to the page, so the buttons survive when the
    // card is replaced.
    const Layout besideCard = page().at(m_garage.positionOf("vehicle.background"));
    m_choose = besideCard.addButton("vehicle.choose", Tag::Choose);
    m_cancelChoice = besideCard.addButton("vehicle.chooseCancel", Tag::CancelChoice);
    m_chosenMark = besideCard.addSprite("vehicle.choosed", {.tag = Tag::ChosenMark, .z = m_garage.getMenuZOrder() + 1});
}

void VehicleGridTab::changeCard(OwnedVehicle vehicle) {
    // The old node must go first: replacing `m_card` drops the pointer to it, and the node would
    // stay on the page beneath the new card.
    if (m_card)
        m_card->getNode()->removeFromParent();
    m_card.emplace(page(), *m_content, vehicle);
    updateComponents();
}

void VehicleGridTab::changeCardWithFlip(OwnedVehicle vehicle) {
    // The argument is the old card's node. The swap happens inside the callback, which must read
    // `m_card` after `changeCard` to return the new node.
    flipCard(m_card->getNode(), [this, vehicle] {
        changeCard(vehicle);
        return m_card->getNode();
    });
}

void VehicleGridTab::updateComponents() {
    const OwnedVehicle choice(m_garage.getSelectedVehicleIndex());
    const OwnedVehicle shown = m_card->getVehicle();
    // The check for existence matters when nothing is chosen and the card is blank: both slots are
    // then -1 and would compare equal.
    const bool isChosen = shown.exists() && shown == choice;
    m_chosenMark->setVisible(isChosen);
    m_choose->setVisible(shown.exists() && !isChosen);
    m_cancelChoice->setVisible(isChosen);
    // For a breeding parent the button that applies is still visible, but it can't be pressed.
    m_choose->setEnabled(!shown.isBreedingParent());
    m_cancelChoice->setEnabled(!shown.isBreedingParent());

    for (const Cell& cell : m_cells) {
        cell.ridingMark->setVisible(cell.vehicle == choice);
        cell.level->setString(fmt::format("Lv. {}", cell.vehicle.level()));
        // Fitted anew after each change of text, since "Lv. 10" is wider than "Lv. 9".
        squeezeToWidth(cell.level, m_garage.getFloatForKey("vehicles.elem.level.maxWidth"));
    }
    m_card->update();
}

// The vehicle on the card is what the card's buttons act on, so it is taken before the branch.
// Feeding and giving up return Hold, and the rest resumes input at once.
Screen::Input VehicleGridTab::onButton(Tag tag, engine::MenuItem* item) {
    const OwnedVehicle shown = m_card->getVehicle();
    switch (tag) {
    case Tag::Vehicle:
        m_highlight->setPosition(item->getPosition());
        changeCardWithFlip(OwnedVehicle::carriedBy(item));
        break;
    case Tag::Choose: choose(shown.slot()); break;
    case Tag::CancelChoice: choose(OwnedVehicle::kNoSlot); break;
    case Tag::Feed: offerFeeding(shown); return Input::Hold;
    case Tag::GiveUp:
        askYesNo(ov::text("lang.VehicleLayer.onMenuItemTouch.delete", shown.name(), shown.calcEggPointToAdd()),
                 [this, shown] { giveUp(shown); });
        return Input::Hold;
    default: break;
    }
    return Input::Resume;
}

void VehicleGridTab::choose(int slot) {
    // Stored first, because `updateComponents` reads the choice back from the garage.
    m_garage.setSelectedVehicleIndex(slot);
    updateComponents();
}

void VehicleGridTab::offerFeeding(OwnedVehicle vehicle) {
    // Checked before the price, which has a meaning only below the top level. It also keeps the
    // level in the question within range: from level 14 the player is shown the power at 15, with
    // the fixed base of 8500.
    if (!vehicle.canBeFed()) {
        showAlert(ov::text("lang.VehicleLayer.onMenuItemTouch.maxVehicleLevel"));
    } else if (m_garage.checkFunds(CurrencyLayerType::Gold, vehicle.feedPrice())) {
        const std::string question = ov::text("lang.VehicleLayer.onMenuItemTouch.feed", vehicle.feedPrice(),
                                              vehicle.attackPowerAt(vehicle.level() + 1));
        askYesNoWithIcon("gold", question, [this, vehicle] { feed(vehicle); });
    }
}

void VehicleGridTab::feed(OwnedVehicle vehicle) {
    showSpinner();
    // Locked until the reply comes. The callback unlocks before it looks at the result, so a
    // refusal doesn't leave the garage locked.
    m_garage.setTouchLocked(true);
    ov::OVNetwork::sharedNetwork()->feedVehicle(vehicle.slot(), &m_garage, [this](ov::ResultCode code) {
        m_garage.setTouchLocked(false);
        if (!acceptReply(code, {.refused = ov::text("lang.VehicleLayer.onMenuItemTouch.notEnoughGold"),
                                .refusedOther = ov::text("lang.VehicleLayer.onMenuItemTouch.maxVehicleLevel")}))
            return;
        MinionManager::sharedMinionManager()->resetVehicleLevel();
        // The fed vehicle keeps its slot, so refreshing the labels and the card is enough and the
        // grid keeps its place.
        updateComponents();
        m_garage.updateCurrencyStatus();
    });
}

void VehicleGridTab::giveUp(OwnedVehicle vehicle) {
    showSpinner();
    ov::OVNetwork::sharedNetwork()->deleteVehicle(vehicle.slot(), &m_garage, [this, vehicle](ov::ResultCode code) {
        // Done before the result is checked, so that input returns after a refusal as well.
        m_garage.setInputEnabled(true);
        if (!acceptReply(code, {.refused = ov::text("lang.VehicleLayer.onMenuItemTouch.deleteAlready")}))
            return;
        // Must precede the reload, which takes both the list and the chosen slot from the garage.
        // A full rebuild is needed here because a cell disappears and the card's vehicle is gone.
        m_garage.forget(vehicle);
        reloadVehicles();
        m_garage.updateCurrencyStatus();
    });
}
