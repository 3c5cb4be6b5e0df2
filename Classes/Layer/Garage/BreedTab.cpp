/*
 * Runs breeding from the choice of two parents to the hatched child. A timer set up in install
 * calls updateBreedingStatus each second, which reads the remaining time from the user data and
 * passes it on to the badge, the progress bar, the timer text and the hatch button. showBreedTab
 * rebuilds the page around the same remaining time: negative means that nothing is breeding, zero
 * that the egg is ready. install must run before the tab is shown, since the page code uses the
 * hatch button without a null check.
 */
#include "Layer/Garage/BreedTab.h"

#include "Base/Config/OVConfig.h"
#include "Base/Network/OVNetwork.h"
#include "Base/UI/Boxes.h"
#include "DataManager/SharedData.h"
#include "Layer/Common/Fitting.h"
#include "Layer/Garage/VehicleLayer.h"
#include "engine/scene/Director.h"

#include <utility>

namespace {

constexpr float kStatusSeconds = 1;
constexpr int kHourSeconds = 3600;
constexpr int kGemsPerHour = 10;
constexpr int kBadgeZOrder = 10;
constexpr int kShadowZOrder = 100;
constexpr int kEggZOrder = 101;
constexpr TextStyle kHatchPriceStyle{Font::Bold, 13.5f, {166, 38, 79}, {}};
constexpr TextStyle kTimerStyle{Font::Bold, 12.5f, engine::kWhite, {}};

// Hours are not wrapped into days: 3725 seconds give 01:02:05, and 360000 give 100:00:00.
std::string clockText(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / kHourSeconds, seconds / 60 % 60, seconds % 60);
}

} // namespace

// Each hour begun costs the full hourly price: 3600 seconds cost 10 gems, 3601 already cost 20,
// and 0 cost nothing, which the callers take to mean a free hatch.
int BreedTab::hatchPrice(int remainingSeconds) {
    const int hoursBegun = remainingSeconds / kHourSeconds + (remainingSeconds % kHourSeconds > 0 ? 1 : 0);
    return kGemsPerHour * hoursBegun;
}

void BreedTab::install(engine::Node* tabButton) {
    m_badge =
        m_garage.on(tabButton).addSprite("tab.badge", {.tag = Tag::BreedingDoneBadge,
                                                       .z = kBadgeZOrder,
                                                       .image = m_garage.getStdStringForKey("tab.badge.breedingDone")});
    // The button belongs to the garage and not to the page, so it survives a change of tab; leave
    // has to hide it and showBreedTab decides whether it returns. It starts with the "immediate"
    // look, which matches the initial false of m_isHatchFree.
    m_hatchButton = m_garage.addButton(
        "breed.immediate", Tag::Hatch,
        {.z = kEggZOrder, .pressedImage = m_garage.getStdStringForKey("breed.immediate.imageSel"), .visible = false});
    m_hatchPrice =
        m_garage.on(m_hatchButton)
            .addLabel("breed.immediate", "0", kHatchPriceStyle,
                      {.tag = Tag::HatchPrice, .z = 1, .at = m_garage.getPointForKey("breed.immediate.labelOffset")});
    updateBreedingStatus();
    m_garage.schedule("updateBreedingStatus", kStatusSeconds, [this](float) { updateBreedingStatus(); });
}

void BreedTab::showBreedTab() {
    openPairPage();
    showPrices(ov::config().int0ForKey("vehicleBreed.gold"), ov::config().int0ForKey("vehicleBreed.gem"));
    // Zero counts as breeding too: the egg is finished but still waits to be hatched.
    const bool isBreeding = userData().breedingRemainingSec() >= 0;
    m_hatchButton->setVisible(isBreeding);
    // The old bar went with the previous page. While this is null, updateBreedingStatus leaves the
    // bar and the timer alone, which is also the state of a page without a breeding.
    m_bar = nullptr;
    if (isBreeding)
        showBreedTabProgress();
    else
        page().addSprite("breed.progress", {.z = kEggZOrder});
    updateBreedingStatus();
}

void BreedTab::showBreedTabProgress() {
    page().addSprite("breed.progress",
                     {.z = kEggZOrder, .image = m_garage.getStdStringForKey("breed.progress.image-bg")});
    auto* egg = Layout::makeSprite(m_garage.getCStringForKey("breed.progress.image"));
    m_bar = page().add("breed.progress", engine::ProgressBar::create(egg, engine::ProgressBar::Direction::BottomToTop),
                       {.tag = Tag::BreedingBar, .z = kEggZOrder});
    // The zero time is only a first text; showBreedTab ends with updateBreedingStatus, which puts
    // in the real one.
    m_timer = page().on(m_bar).addLabel(
        "breed.progress", clockText(0), kTimerStyle,
        {.tag = Tag::BreedingTimer, .at = m_garage.getPointForKey("breed.progress.timerOffset")});

    m_lists->lock(OwnedVehicle(userData().getBreedVehicleIndexParent1()),
                  OwnedVehicle(userData().getBreedVehicleIndexParent2()));
    // The hatch button takes the place of the start buttons.
    m_content->getMenu()->setVisible(false);
    addShadow();
}

// Both configured points are margins from their own corner of the window, so the box grows with
// the window. In a window of 480 by 320, a leftTop of (10, 50) and a rightBottom of (20, 30) give
// a box of 450 by 240 whose lower left corner is at (10, 30).
void BreedTab::addShadow() {
    const engine::Point leftTop = m_garage.getPointForKey("breed.shadow.leftTop");
    const engine::Point rightBottom = m_garage.getPointForKey("breed.shadow.rightBottom");
    const engine::Size window = engine::winSize();
    auto* shadow =
        ov::nodeutil::getBoxSprite(window.width - leftTop.x - rightBottom.x, window.height - leftTop.y - rightBottom.y,
                                   engine::kBlack, m_garage.getFloatForKey("breed.shadow.opacity"));
    shadow->setAnchorPoint({0, 0});
    shadow->setPosition({leftTop.x, rightBottom.y});
    m_content->addChild(shadow, kShadowZOrder);
}

void BreedTab::updateBreedingStatus() {
    const int remaining = userData().breedingRemainingSec();
    // This comes before the early return because the badge sits on the tab button and has to be
    // right whichever tab is open.
    m_badge->setVisible(remaining == 0);
    if (!m_garage.isShowing(*this) || !m_bar || remaining < 0)
        return;
    const int total = userData().breedingTotalSec();
    // With 1800 of 7200 seconds left the bar stands at 75. A total of zero would divide by zero,
    // so it counts as full.
    m_bar->setPercentage(total > 0 ? float(total - remaining) / float(total) * 100 : 100);
    m_timer->setString(remaining > 0 ? clockText(remaining)
                                     : ov::text("lang.VehicleLayer.updateBreedingStatus.complete"));
    squeezeToWidth(m_timer, m_garage.getFloatForKey("breed.progress.timerMaxWidth"));
    updateHatchButton(remaining);
}

void BreedTab::updateHatchButton(int remainingSeconds) {
    const bool isFree = remainingSeconds == 0;
    m_hatchPrice->setString(std::to_string(hatchPrice(remainingSeconds)));
    m_hatchPrice->setVisible(!isFree);
    // Stores the new state and compares the old one with it. This runs every second while the page
    // shows a breeding, but new pictures are made only when the button changes between paid and
    // free.
    if (std::exchange(m_isHatchFree, isFree) == isFree)
        return;
    const char* look = isFree ? "hatch" : "immediate";
    m_hatchButton->setNormalImage(Layout::makeSprite(m_garage.getCStringForKey("breed.%s.image", look)));
    m_hatchButton->setSelectedImage(Layout::makeSprite(m_garage.getCStringForKey("breed.%s.imageSel", look)));
}

Screen::Input BreedTab::onButton(Tag tag, engine::MenuItem* item) {
    if (tag != Tag::Hatch)
        return PairTab::onButton(tag, item);
    offerHatching();
    return Input::Resume;
}

// Checks the types first, then the funds, and only then asks the player; confirm is reached when
// both checks pass.
void BreedTab::start(const Order& order) {
    if (order.left.type() == order.right.type()) {
        showAlert(ov::text("message.breedSameTypeImpossible"));
        return;
    }
    const int price = ov::config().intForKey("vehicleBreed.%s", order.isForGems() ? "gem" : "gold");
    if (m_garage.checkFunds(order.currency, price))
        confirm(order, ov::text(order.isForGems() ? "message.breedConfirmGem" : "message.breedConfirmGold",
                                order.left.name(), OwnedVehicle::rankLetter(order.left.rank()), order.right.name(),
                                OwnedVehicle::rankLetter(order.right.rank()), price));
}

// The parents are not used up here, only their choice is dropped. Showing the tab again reads the
// breeding time afresh and so picks the matching page.
void BreedTab::onMade(const Order& order, OwnedVehicle) {
    m_garage.dropChoiceOf(order.left);
    m_garage.dropChoiceOf(order.right);
    m_garage.updateCurrencyStatus();
    showBreedTab();
}

void BreedTab::offerHatching() {
    // The remaining time is negative when nothing is breeding, hence the lower bound of zero. The
    // amount is fixed here: the closure sends the same gems that the question names, even if the
    // countdown has moved on by the time of the answer.
    const int gems = hatchPrice(std::max(userData().breedingRemainingSec(), 0));
    if (gems == 0)
        hatchBreeded(0);
    else
        askYesNoWithIcon("gem", ov::text("lang.VehicleLayer.onMenuItemTouch.hatch", gems),
                         [this, gems] { hatchBreeded(gems); });
}

void BreedTab::hatchBreeded(int gems) {
    // Read before the request and captured, so that the reply deals with this slot whatever the
    // user data names as the breeding vehicle by then.
    const OwnedVehicle child(userData().breedingVehicleIndex());
    showSpinner();
    ov::OVNetwork::sharedNetwork()->hatchBreeded(gems, &m_garage, [this, child](ov::ResultCode code) {
        if (!acceptReply(code, {.refused = ov::text("lang.VehicleLayer.hatchBreeded.notEnoughGold"),
                                .refusedOther = ov::text("lang.VehicleLayer.hatchBreeded.differentTime")}))
            return;
        m_garage.getNewMarks().add(child.slot());
        // NewVehicleMarks::checkVehicleBirthday passes over the slot that is still breeding, so
        // the time of birth is recorded here, at hatching.
        userData().markVehicleCreated(child.slot());
        countForChallenges(ChallengeEvent::VehicleHatched);
        m_garage.getAlerts().showAlertForNewBornVehicle(child, [this] { showBreedTab(); });
    });
}
