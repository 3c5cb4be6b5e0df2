/*
 * Runs the course from two picks to a finished vehicle, for both kinds of pairing. Opening the
 * page creates the price labels and the lists, which the other methods rely on. A start button
 * gathers both picks and the currency into an order, and the derived tab's `start` decides whether
 * to refuse it or to pass it to `confirm`. After a yes the order goes to the network, and an
 * accepted reply ends in `onMade`. The kind selects the key prefix, the button tags and the kind
 * of request.
 */
#include "Layer/Garage/PairTab.h"

#include "Base/Config/OVConfig.h"
#include "Base/Network/OVNetwork.h"
#include "DataManager/ChallengeManager.h"
#include "Layer/Common/AlertWithSpriteLayer.h"
#include "Layer/Garage/VehicleLayer.h"

using ov::KeyPath;
using Side = PairLists::Side;

namespace {

constexpr TextStyle kPriceStyle{Font::Bold, 12.5f, {166, 38, 79}, {}};

} // namespace

// Must run before `showPrices`, a press or a start, since it sets the labels and `m_lists`. The
// page comes first because the rest is added to it.
void PairTab::openPairPage() {
    openPage();
    for (const char* side : {"left", "right"})
        page().addSprite(KeyPath("%s.list.background", prefix()),
                         {.at = m_garage.getPointForKey("%s.list.background.%s", prefix(), side)});
    page().addSprite(KeyPath("%s.info", prefix()));

    const bool isHybrid = m_kind == Kind::Hybrid;
    m_goldPrice = addStartButton("gold", "priceOffsetGold", isHybrid ? Tag::HybridForGold : Tag::BreedForGold);
    m_gemPrice = addStartButton("gem", "priceOffsetGem", isHybrid ? Tag::HybridForGems : Tag::BreedForGems);
    createVehicleListToHybridOrBreed();
}

// The label is placed on the button and reads "0" until `showPrices` sets the amount. It is
// returned so that the price can be changed without rebuilding the button.
ov::OVLabelTTF* PairTab::addStartButton(std::string_view currency, std::string_view priceOffsetKey, Tag tag) {
    const KeyPath element("%s.start.%s", prefix(), currency);
    auto* button = page().addButton(
        element, tag, {.pressedImage = m_garage.getStdStringForKey("%s.start.%s.imageSel", prefix(), currency)});
    return page().on(button).addLabel(element, "0", kPriceStyle,
                                      {.z = 1, .at = m_garage.getPointForKey("%s.start.%s", prefix(), priceOffsetKey)});
}

void PairTab::createVehicleListToHybridOrBreed() {
    const std::vector<OwnedVehicle> vehicles = OwnedVehicle::listAll();
    ListShape shape{.viewport = m_garage.getRectForKey("hybrid.list.viewPortRect"),
                    .rowCount = static_cast<int>(vehicles.size()),
                    .rowHeight = m_garage.getFloatForKey("hybrid.list.yInterval")};
    ScrollList* left = addList(Tag::LeftList, shape, m_garage.getPointForKey("hybrid.list.leftStartPosition").x);
    const float rightX = m_garage.getPointForKey("hybrid.list.rightStartPosition").x;
    // The left list takes its viewport from the configuration as it is, while the right one reuses
    // the size and is centred on its own x. With a width of 100 and an x of 300 it begins at 250.
    shape.viewport.origin.x = rightX - shape.viewport.size.width / 2;
    // Both lists get the same vector, so their rows match. Opening the page again replaces the
    // earlier lists along with their picks.
    m_lists.emplace(page(), prefix(), vehicles, *left, *addList(Tag::RightList, shape, rightX));
}

void PairTab::showPrices(int gold, int gems) {
    m_goldPrice->setString(std::to_string(gold));
    m_gemPrice->setString(std::to_string(gems));
}

Screen::Input PairTab::onButton(Tag tag, engine::MenuItem* item) {
    switch (tag) {
    case Tag::LeftElement:
    case Tag::RightElement:
        // The pick is in place before `onPicked` runs, so a derived tab can read both sides there.
        m_lists->pick(tag == Tag::LeftElement ? Side::Left : Side::Right, OwnedVehicle::carriedBy(item));
        onPicked();
        return Input::Resume;
    case Tag::HybridForGold:
    // A start leads to a dialog, either the alert for a missing pick or the one that `start` must
    // end in, so input is held rather than resumed.
    case Tag::BreedForGold: startWith(CurrencyLayerType::Gold); return Input::Hold;
    case Tag::HybridForGems:
    case Tag::BreedForGems: startWith(CurrencyLayerType::Gem); return Input::Hold;
    default: return Input::Resume;
    }
}

void PairTab::startWith(CurrencyLayerType currency) {
    const std::optional<OwnedVehicle> left = m_lists->getPick(Side::Left);
    const std::optional<OwnedVehicle> right = m_lists->getPick(Side::Right);
    if (left && right)
        start({*left, *right, currency});
    else
        showAlert(ov::text("message.vehicleNotSelected"));
}

void PairTab::confirm(const Order& order, std::string_view question) {
    AlertWithSpriteLayer::create(AlertType::YesNo, question, KeyPath("vehicle.%s.confirm", prefix()))
        ->show([this, order](engine::Object* answer) {
            if (ov::isYes(answer))
                send(order);
        });
}

void PairTab::send(const Order& order) {
    showSpinner();
    ov::OVNetwork::sharedNetwork()->hybridOrBreedVehicle(
        m_kind == Kind::Hybrid, order.isForGems() ? 1 : 0, order.left.slot(), order.right.slot(), &m_garage,
        [this, order](ov::ResultCode code, int slot) {
            // Only a breeding can find the garage full, for a hybrid frees a place; it says so as the eggs do.
            const std::string full =
                m_kind == Kind::Breed ? ov::text("lang.VehicleLayer.onMenuItemTouch.maxVehicleLevel") : std::string();
            // The slot is used once the reply is accepted. It names the new vehicle, not one of
            // the parents.
            if (acceptReply(code, {.refused = ov::text("lang.VehicleLayer.onMenuItemTouch.notEnoughGold"),
                                   .refusedOther = full}))
                onMade(order, OwnedVehicle(slot));
        });
}

void PairTab::countForChallenges(ChallengeEvent event) {
    // Saves when the manager returns true for the event, which spares a request otherwise.
    if (ChallengeManager::sharedChallengeManager()->setChallengeValue(event))
        ov::OVNetwork::sharedNetwork()->saveChallenges();
}
