/*
 * Fills the panel with pictures, levels, buttons and badges, reading the keys from the screen's
 * section while the nodes and the menu belong to the panel. The constructor adds the fixed pieces
 * first, because the update methods look them up by tag or through stored pointers. Later updates
 * read UserData afresh, and the hero and vehicle sprites are removed and made anew. The page and
 * the mail count are kept here and meet in updateBadges.
 */
#include "Layer/Common/HeroPanel.h"

#include "Base/App/Formulas.h"
#include "DataManager/UserData.h"
#include "Layer/Common/Fitting.h"
#include "engine/core/Log.h"

namespace {

using Piece = HeroPanel::Piece;
using Page = HeroPanel::Page;

constexpr float kOriginY = 160;
constexpr float kMaxVehicleLevelWidth = 28;
constexpr float kBreedingCheckSeconds = 5;
constexpr std::string_view kBreedingSchedule = "updateBreedingStatus";

struct PageButton {
    Piece piece;
    Page page;
    std::string_view pictures;
    /// The configuration lists each button under the other page, so it stands at its counterpart's position.
    std::string_view place;
    engine::Point nudge;
};

// BookButton, for example, shows the pictures of panel.menu[0].monsterBook at the position of
// panel.menu[1].character, with 3 taken from its y. The next and previous buttons keep their own
// positions. Both addButtons and setPage walk this table, so a button needs a row here to exist
// and to change with the page.
constexpr PageButton kButtons[] = {
    {Piece::CharacterButton, Page::Wardrobe, "panel.menu[1].character", "panel.menu[0].monsterBook", {0, 3}},
    {Piece::SkinButton, Page::Wardrobe, "panel.menu[1].skin", "panel.menu[0].mail", {1, 1}},
    {Piece::VehicleButton, Page::Wardrobe, "panel.menu[1].vehicle", "panel.menu[0].option", {}},
    {Piece::NextButton, Page::Wardrobe, "panel.menu[0].next", "panel.menu[0].next", {}},
    {Piece::BookButton, Page::Mail, "panel.menu[0].monsterBook", "panel.menu[1].character", {0, -3}},
    {Piece::MailButton, Page::Mail, "panel.menu[0].mail", "panel.menu[1].skin", {-2, -1}},
    {Piece::OptionButton, Page::Mail, "panel.menu[0].option", "panel.menu[1].vehicle", {}},
    {Piece::PreviousButton, Page::Mail, "panel.menu[1].prev", "panel.menu[1].prev", {}},
};

} // namespace

// `in(this)` changes where the nodes go but not where the keys are read, so positions and pictures
// still come from the screen.
HeroPanel::HeroPanel(const Layout& screenLayout, engine::Tag firstTag, engine::Point vehicleButtonNudge)
    : m_layout(screenLayout.in(this)), m_firstTag(firstTag.value),
      m_origin(screenLayout.positionOf("panel.background").x, kOriginY) {
    // addButton adds to this layer's own menu, so the menu is set up before any button.
    OVLayer::initMenu();
    pivotAt(this, m_origin);

    m_layout.addSprite("panel.background");
    m_layout.addSprite("panel.vehicle.background", {.z = 1});
    m_layout.addSprite("panel.level", {.tag = tagOf(Piece::LevelPlate), .z = 1});
    m_level = m_layout.addLabel(
        "panel.level", "", {Font::Bold, 13, {0, 75, 160}},
        {.tag = tagOf(Piece::Level), .z = 1, .at = m_layout.screen().getPointForKey("panel.level.positionLabel")});
    m_layout.addSprite("panel.vehicleLevel", {.tag = tagOf(Piece::VehicleLevelPlate), .z = 3});
    m_vehicleLevel = m_layout.addLabel("panel.vehicleLevel", "", {Font::Bold, 11, engine::kWhite},
                                       {.tag = tagOf(Piece::VehicleLevel), .z = 3});
    addButtons(vehicleButtonNudge);
    addBadges();

    updateCharacter();
    updateVehicle();
    updateBreedingStatus();
    setPage(Page::Wardrobe);
}

void HeroPanel::addButtons(engine::Point vehicleButtonNudge) {
    for (const PageButton& button : kButtons) {
        // The caller's nudge replaces the table's for the vehicle button.
        const engine::Point nudge = button.piece == Piece::VehicleButton ? vehicleButtonNudge : button.nudge;
        m_layout.addButton(button.pictures, tagOf(button.piece), {.at = m_layout.positionOf(button.place) + nudge});
    }
}

void HeroPanel::addBadges() {
    const int z = getMenuZOrder() + 1;
    // The names cross over because the buttons do: the skin button stands at the configured place
    // of the mail button, so its badge takes the place of the mail badge, and the other way round.
    const engine::Point skinCorner = m_layout.positionOf("panel.menu[0].mail.messageNumber.background");
    const engine::Point mailCorner = m_layout.positionOf("panel.menu[1].skin.new");
    m_layout.addSprite("panel.menu[1].skin.new", {.tag = tagOf(Piece::NewSkinBadge), .z = z, .at = skinCorner});
    m_layout.addSprite("panel.menu[0].mail.messageNumber.background",
                       {.tag = tagOf(Piece::MailBadge), .z = z, .at = mailCorner});
    m_mailCountLabel = m_layout.addLabel("panel.menu[0].mail.messageNumber", "0", {Font::Bold, 14, engine::kWhite},
                                         {.tag = tagOf(Piece::MailCount), .z = z, .at = mailCorner});
    // As a child of the vehicle button this badge hides and moves with it, so setPage need not
    // handle it, but addButtons must have run. `on` makes the element use its "offset" key instead
    // of "position".
    m_breedingBadge = m_layout.on(getMenu()->getChildByTag(tagOf(Piece::VehicleButton)))
                          .addSprite("panel.menu[1].vehicle.breedingDone",
                                     {.tag = tagOf(Piece::BreedingBadge), .z = 1, .visible = false});
}

void HeroPanel::updateCharacter() {
    const UserData& user = *UserData::sharedUserData();
    const int character = user.getCharacterIndex();
    const int skin = app::conf::getBaseSkin(character, user.getSkinIndex());
    const std::string picture = m_layout.formatted("panel.character.imageFormatter", character, skin);
    engine::log("ft: %s", picture.c_str());
    removeChildByTag(tagOf(Piece::Hero));
    m_layout.addSprite("panel.character",
                       {.tag = tagOf(Piece::Hero),
                        .at = m_layout.screen().getPointForKey("panel.character.position[%d].[%d]", character, skin),
                        .image = picture});
    m_level->setString(fmt::format("Lv.{}", user.level()));
    updateBadges();
}

void HeroPanel::updateVehicle() {
    const UserData& user = *UserData::sharedUserData();
    const ov::OVLayer& screen = m_layout.screen();
    const int slot = user.vehicleIndex();
    const int type = user.getVehicleType(slot);
    // A negative type means no vehicle: the panel then shows the "none" picture and hides the
    // level and its plate.
    const bool isRiding = type >= 0;

    removeChildByTag(tagOf(Piece::Vehicle));
    m_layout.addSprite("panel.vehicle.photo",
                       {.tag = tagOf(Piece::Vehicle),
                        .z = 2,
                        .at = isRiding ? screen.getPointForKey("panel.vehicle.photo.position[%d]", type)
                                       : screen.getPointForKey("panel.vehicle.photo.positionNone"),
                        .image = isRiding ? m_layout.formatted("panel.vehicle.photo.imageFormatter", type)
                                          : screen.getStdStringForKey("panel.vehicle.photo.imageNone")});
    getChildByTag(tagOf(Piece::VehicleLevelPlate))->setVisible(isRiding);
    m_vehicleLevel->setVisible(isRiding);
    m_vehicleLevel->setString(fmt::format("Lv.{}", user.getVehicleLevel(slot)));
    // Measured after the text is set: a text 35 wide gets the scale 28 / 35 = 0.8.
    squeezeToWidth(m_vehicleLevel, kMaxVehicleLevelWidth);
}

// Zero seconds left means ready, and a negative value shows no badge; both end the timer. With 12
// seconds left the badge stays hidden and checks follow after about 5, 10 and 15 seconds, of which
// the third is the first that can find zero. Call this again when a new breeding starts, since a
// stopped timer does not restart by itself.
void HeroPanel::updateBreedingStatus() {
    const int remaining = UserData::sharedUserData()->breedingRemainingSec();
    m_breedingBadge->setVisible(remaining == 0);
    if (remaining <= 0)
        unschedule(kBreedingSchedule);
    else if (!isScheduled(kBreedingSchedule))
        schedule(kBreedingSchedule, kBreedingCheckSeconds, [this](float) { updateBreedingStatus(); });
}

void HeroPanel::setPage(Page page) {
    m_page = page;
    for (const PageButton& button : kButtons)
        getMenu()->getChildByTag(tagOf(button.piece))->setVisible(button.page == page);
    // The mail and skin badges are children of the panel, not of their buttons, so they are
    // switched separately.
    updateBadges();
}

void HeroPanel::setMailCount(int count) {
    m_mailCount = count;
    m_mailCountLabel->setString(std::to_string(count));
    squeezeToWidth(m_mailCountLabel, getChildByTag(tagOf(Piece::MailBadge))->getContentSize().width);
    updateBadges();
}

// Decides from the page, the mail count and the alarm together, so that these may change in any
// order.
void HeroPanel::updateBadges() {
    const bool showsMail = m_page == Page::Mail && m_mailCount > 0;
    getChildByTag(tagOf(Piece::MailBadge))->setVisible(showsMail);
    m_mailCountLabel->setVisible(showsMail);
    getChildByTag(tagOf(Piece::NewSkinBadge))
        ->setVisible(m_page == Page::Wardrobe && UserData::sharedUserData()->getIsNewSkinAlarmNeeded());
}
