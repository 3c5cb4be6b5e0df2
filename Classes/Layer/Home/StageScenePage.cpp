/*
 * Runs what the hub and the shop share: hero panel, fight button, hammer clock, mail count and the
 * dialogs behind the panel's buttons. `addFrame` has to come first, since the other methods use
 * the panel and the fight area that it creates. A dialog started through `open` reports back when
 * it closes, and the page then updates the pieces concerned, the hammers and, through
 * `onPlayerChanged`, its own left half.
 */
#include "Layer/Home/StageScenePage.h"

#include "Base/Network/OVNetwork.h"
#include "Base/UI/Boxes.h"
#include "DataManager/UserData.h"
#include "Layer/Book/VehicleBookLayer.h"
#include "Layer/Common/LoadingLayer.h"
#include "Layer/Common/NewMail.h"
#include "Layer/Garage/VehicleLayer.h"
#include "Layer/Mail/MailLayer.h"
#include "Layer/Options/OptionLayer.h"
#include "Layer/Shop/StageSceneBuyAlertLayer.h"
#include "Layer/Wardrobe/CharacterLayer.h"
#include "Layer/Wardrobe/SkinLayer.h"
#include "Scene/HomeScene.h"
#include "engine/actions/Action.h"

namespace {

constexpr int kBackdropZOrder = -1;
constexpr int kCooltimeActionTag = 1;
constexpr float kCooltimeSeconds = 0.2f;
constexpr float kHammerClockSeconds = 1;
constexpr float kFirstMailCheckSeconds = 0.1f;

} // namespace

void StageScenePage::addFrame(const Frame& frame) {
    addChild(ov::nodeutil::getWindowBoxSprite(engine::kBlack, getFloatForKey("background.opacity")), kBackdropZOrder);

    m_panel = engine::create<HeroPanel>(*this, frame.firstPanelTag, frame.vehicleButtonNudge);
    addChild(m_panel);
    linkTouch(m_panel);
    // The page's touch may have been set before the panel existed, so the panel takes over the
    // present state here.
    m_panel->setTouchEnabled(isTouchEnabled());
    m_fightArea.emplace(*this, frame.fightTags);

    schedule("updateHammerStatus", kHammerClockSeconds, [this](float) { updateHammerStatus(); });
    runAfter(kFirstMailCheckSeconds, [this] { updateMailMessageNumber(false); });
}

// The deafness starts when touch goes from off to on; enabling it twice does not prolong it. The
// old timer has to be stopped: if touch returns at 0 and again at 0.15 seconds, the first timer
// would end the second deafness at 0.2 instead of 0.35.
void StageScenePage::setTouchEnabled(bool enabled) {
    if (enabled && !isTouchEnabled()) {
        setIsCooltime(true);
        stopActionByTag(kCooltimeActionTag);
        runAfter(kCooltimeSeconds, [this] { setIsCooltime(false); })->setTag(kCooltimeActionTag);
    }
    PageScreen::setTouchEnabled(enabled);
}

// A list that a late reply fills takes touches, even while a run is loading over it.
bool StageScenePage::isBusy() const {
    return m_isCooltime || PageScreen::isBusy() || LoadingLayer::sharedLoadingLayer()->isVisible();
}

// Without `reload` the count changes but the page of the panel stays, so the check at the start
// does not turn it away from what the player sees.
void StageScenePage::updateMailMessageNumber(bool reload) {
    const auto showCount = [this, reload](engine::Array* gifts) {
        const int count = countNewMail(gifts);
        m_panel->setMailCount(count);
        if (reload && count > 0)
            m_panel->setPage(HeroPanel::Page::Mail);
    };
    ov::OVNetwork::sharedNetwork()->getGifts(this, showCount, reload);
}

Screen::Input StageScenePage::onPanelButton(int tag) {
    using Piece = HeroPanel::Piece;
    // The cases that break out have opened a dialog and hold the input. Turning a page is done at
    // once and gives it back, as does a tag that is no button of the panel.
    switch (m_panel->pieceOf(tag)) {
    case Piece::NextButton: m_panel->setPage(HeroPanel::Page::Mail); return Input::Resume;
    case Piece::PreviousButton: m_panel->setPage(HeroPanel::Page::Wardrobe); return Input::Resume;
    case Piece::MailButton: open(MailLayer::create(), [this] { updateMailMessageNumber(true); }); break;
    case Piece::CharacterButton:
        open(CharacterLayer::create(), [this] {
            updateCharacter();
            updateHammerButton();
        });
        break;
    case Piece::SkinButton: open(SkinLayer::create(), [this] { updateCharacter(); }); break;
    case Piece::OptionButton: openOptions(); break;
    // Shown without `open`, so closing the book refreshes nothing here.
    case Piece::BookButton: VehicleBookLayer::create()->show(); break;
    case Piece::VehicleButton:
        open(VehicleLayer::create(), [this] {
            updateVehicle();
            updateBreedingStatus();
        });
        break;
    default: return Input::Resume;
    }
    return Input::Hold;
}

// `refresh` is moved into the callback because this method returns while the dialog is still open.
// The dialog's own pieces are updated first, and `onPlayerChanged` runs last, when panel and
// hammers are already up to date.
void StageScenePage::open(ov::OVLayerModal* dialog, std::function<void()> refresh) {
    dialog->show([this, refresh = std::move(refresh)] {
        refresh();
        updateHammerStatus();
        onPlayerChanged();
    });
}

void StageScenePage::openOptions() {
    const auto hasReviewed = [] {
        return UserData::sharedUserData()->getReviewStatus() == UserDataReviewStatus::Reviewed;
    };
    // `hadReviewed` is taken now and `hasReviewed()` is asked again at closing, so the server is
    // asked for mail just when the review happened in this dialog. A player who had reviewed
    // before gives true and true, hence no reload.
    OptionLayer::create()->show([this, hasReviewed, hadReviewed = hasReviewed()] {
        updateHammerButton();
        // Rewards come by mail. A gift code has fetched its own; that of a review is still on the server.
        updateMailMessageNumber(hasReviewed() && !hadReviewed);
    });
}

void StageScenePage::fight() {
    // A fight that waited for the server may find the input given back by an alert meanwhile.
    setInputEnabled(false);
    updateHammerStatus();
    // The input stays off while the run is being started; the callback is what gives it back to
    // the page.
    if (UserData::sharedUserData()->hammerNumber() > 0)
        return HomeScene::running()->tryFight([this] { setInputEnabled(true); });
    StageSceneBuyAlertLayer::create(CurrencyLayerType::Hammer)->show([this] {
        updateHammerStatus();
        onHammersOffered();
    });
}
