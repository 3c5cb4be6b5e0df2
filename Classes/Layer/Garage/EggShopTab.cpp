/*
 * Shows a shelf of eggs and sells them. Each egg is one constant record, and the same record
 * drives its place on the page, its question, the check of funds, the request and the hatching
 * show. A touch on a buy button runs from onButton through checkFunds and a yes/no question to
 * buy, whose reply marks the new vehicle and starts the alerts. The egg point counter exists only
 * while the third egg is offered, so its label may be null.
 */
#include "Layer/Garage/EggShopTab.h"

#include "Base/Config/OVConfig.h"
#include "Base/Network/OVNetwork.h"
#include "DataManager/UserData.h"
#include "Layer/Common/Stretching.h"
#include "Layer/Garage/VehicleLayer.h"
#include "engine/scene/Director.h"

// One egg's fixed data. The question and the server reply keep a pointer or reference to it after
// onButton has returned, so an Egg handed to them must have static lifetime, as the constants
// below do.
struct EggShopTab::Egg {
    int index; ///< As the server knows it.
    // Prefix of the egg's layout keys: "egg.front" also gives "egg.front.buy" for its button.
    std::string_view element;
    Tag pictureTag;
    Tag buyTag;
    // In the egg's currency, or in egg points. It serves the question and the local check; the
    // request carries only the index.
    int price;
    /// None for egg points.
    std::optional<CurrencyLayerType> currency;
    /// Names of texts.
    std::string_view question;
    std::string_view shortage;
    /// For the second refusal, a full garage; none where the server does not give it.
    std::string_view full;
    // Configuration section of the hatching alert, passed on to showAlertForEggHatch.
    std::string_view animation;
    /// Whether a reply that never came ends the session: the server may have charged, and a new login shows it.
    bool isLostReplyFatal = false;
};

namespace {

using enum GarageTag;

constexpr EggShopTab::Egg kFrontEgg{.index = 0,
                                    .element = "egg.front",
                                    .pictureTag = FrontEgg,
                                    .buyTag = BuyFrontEgg,
                                    .price = 14000,
                                    .currency = CurrencyLayerType::Gold,
                                    .question = "frontBuy",
                                    .shortage = "notEnoughGold",
                                    .full = "maxVehicleLevel",
                                    .animation = "newVehicle.normalEgg"};
constexpr EggShopTab::Egg kBackEgg{.index = 1,
                                   .element = "egg.back",
                                   .pictureTag = BackEgg,
                                   .buyTag = BuyBackEgg,
                                   .price = 150,
                                   .currency = CurrencyLayerType::Gem,
                                   .question = "backBuy",
                                   .shortage = "notEnoughGems",
                                   .full = "maxVehicleLevel",
                                   .animation = "newVehicle.goldEgg",
                                   .isLostReplyFatal = true};
constexpr EggShopTab::Egg kWeirdEgg{.index = 2,
                                    .element = "egg.weird",
                                    .pictureTag = WeirdEgg,
                                    .buyTag = BuyWeirdEgg,
                                    .price = 2500,
                                    .currency = std::nullopt,
                                    .question = "weirdBuy",
                                    .shortage = "notEnoughEggPoint",
                                    .full = {},
                                    .animation = "newVehicle.weirdEgg"};

// The width of the shelf allows for three eggs even when the third is not offered.
constexpr float kShelfPlaces = 3;
// Only printed after the slash of the counter; this tab does not compare the points with it.
constexpr int kEggPointCounterLimit = 25000;
constexpr TextStyle kCounterStyle{Font::Bold, 11, engine::kWhite, {}};

// The values fill the placeholders of the text, such as the price in a question.
template <class... Values>
std::string shopText(std::string_view name, const Values&... values) {
    return ov::text(ov::KeyPath("lang.VehicleLayer.onMenuItemTouch.%s", name), values...);
}

} // namespace

void EggShopTab::showEggBuyTab() {
    openPage();
    const engine::Rect viewport = areaOf(m_garage, "egg");
    const engine::Point step(m_garage.getFloatForKey("egg.xInterval"), 0);
    const float shelfWidth = kShelfPlaces * step.x + 2 * m_garage.getFloatForKey("egg.xPadding");
    m_content->setViewport(viewport);
    m_content->setIsViewportEnabled(true);
    m_content->setScrollPolicy(ov::OVLayerScrollPolicy::Horizontal);
    // The content is wider than the window by as much as the shelf is wider than the viewport.
    // With a window of 480, a viewport of 400 and a shelf of 640, it is 720 wide: 240 more than
    // the window, just as 640 is 240 more than 400.
    m_content->setContentSize({engine::winSize().width - viewport.size.width + shelfWidth, engine::winSize().height});

    const engine::Point start = m_garage.getPointForKey("egg.startPosition");
    addEgg(kFrontEgg, start);
    addEgg(kBackEgg, start + step);
    // The previous page's label is gone, and updateEgg can be called at any time through
    // updateComponents, so the pointer must not outlive the page.
    m_eggPoints = nullptr;
    if (m_garage.getBoolForKey("egg.weird.isOffered")) {
        engine::Node* holder = addEgg(kWeirdEgg, start + step * 2);
        m_eggPoints = page().on(holder).addLabel("egg.weird.counter", "", kCounterStyle, {.tag = Tag::EggPoints});
        updateEgg();
    }
}

// The picture is made as a button but disabled, so that buying goes through the separate button at
// the same position. It is returned because the third egg's picture carries the counter.
engine::Node* EggShopTab::addEgg(const Egg& egg, engine::Point position) {
    auto* picture = page().addButton(egg.element, egg.pictureTag, {.at = position});
    picture->setEnabled(false);
    page().at(position).addButton(ov::KeyPath("%s.buy", egg.element), egg.buyTag);
    return picture;
}

void EggShopTab::updateEgg() {
    const int points = UserData::sharedUserData()->getEggPoint();
    if (m_eggPoints)
        m_eggPoints->setString(fmt::format("{:5} / {}", points, kEggPointCounterLimit));
}

Screen::Input EggShopTab::onButton(Tag tag, engine::MenuItem*) {
    for (const Egg* egg : {&kFrontEgg, &kBackEgg, &kWeirdEgg}) {
        if (egg->buyTag != tag)
            continue;
        if (checkFunds(*egg))
            askYesNoWithIcon(fmt::format("egg{}", egg->index), shopText(egg->question, egg->price),
                             [this, egg] { buy(*egg); });
        // A buy button gives Hold even when the funds fall short and no question appears; a tag
        // that belongs to no egg gives Resume.
        return Input::Hold;
    }
    return Input::Resume;
}

bool EggShopTab::checkFunds(const Egg& egg) {
    if (egg.currency)
        return m_garage.checkFunds(*egg.currency, egg.price);
    // Exactly the price is enough. Egg points are no CurrencyLayerType, so the garage's own check
    // cannot cover them.
    if (UserData::sharedUserData()->getEggPoint() >= egg.price)
        return true;
    showAlert(shopText(egg.shortage), [this] {
        m_garage.updateComponents();
        m_garage.updateCurrencyStatus();
    });
    return false;
}

void EggShopTab::buy(const Egg& egg) {
    showSpinner();
    ov::OVNetwork::sharedNetwork()->buyVehicle(egg.index, &m_garage, [this, &egg](ov::ResultCode code, int slot) {
        // This has to come before acceptReply, which would answer Failed with an alert that lets
        // the player stay. As acceptReply is skipped, the spinner must be hidden here.
        if (code == ov::ResultCode::Failed && egg.isLostReplyFatal) {
            hideSpinner();
            alertAndReturnToStart("message.disconnect");
            return;
        }
        // An egg without this text passes an empty message, which makes acceptReply treat the
        // second refusal as an unknown code and lead to the start scene.
        const std::string full = egg.full.empty() ? std::string() : shopText(egg.full);
        if (!acceptReply(code, {.refused = shopText(egg.shortage), .refusedOther = full}))
            return;
        m_garage.getNewMarks().add(slot);
        m_garage.getAlerts().showAlertForEggHatch(egg.animation, OwnedVehicle(slot));
    });
}
