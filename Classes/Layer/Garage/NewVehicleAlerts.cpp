/*
 * Plays the arrival of a new vehicle as a chain of alerts that close by themselves or by touch.
 * showAlertForEggHatch shows the egg and, once it closes, schedules showAlertForNewBornVehicle,
 * which can also be called alone. Both share one shadow: each turns it on, but only the closing of
 * the card turns it off. addShadow must therefore run before either of them, as the pointer is
 * null until then.
 */
#include "Layer/Garage/NewVehicleAlerts.h"

#include "Base/Config/OVConfig.h"
#include "Base/UI/Boxes.h"
#include "Layer/Common/AlertWithSpriteLayer.h"
#include "Layer/Garage/VehicleLayer.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kEggSeconds = 3;
constexpr float kPauseSeconds = 0.05f;
constexpr float kCardSeconds = 5;
constexpr float kCardOpeningSeconds = 0.15f;
constexpr float kCardEdgeOnHeight = 0.85f;
constexpr float kCardScale = 1.2f;

// The alert is returned before it is shown, so that the caller can add to it and give show the
// callback for its closing.
AlertWithSpriteLayer* createPassingAlert(std::string_view section, const AlertPictures& pictures, float seconds) {
    auto* alert = AlertWithSpriteLayer::create(AlertType::NoButtons, "", section, pictures);
    alert->setTouchCloseType(TouchCloseType::Squash);
    alert->startShowAction(seconds);
    return alert;
}

} // namespace

void NewVehicleAlerts::addShadow() {
    m_shadow = ov::nodeutil::getWindowBoxSprite(engine::kBlack, m_garage.getFloatForKey("shadowOpacity(fg)"));
    m_shadow->setVisible(false);
    // Above the amounts, which are above the menu.
    m_garage.addChild(m_shadow, m_garage.getMenuZOrder() + 2);
}

void NewVehicleAlerts::showAlertForEggHatch(std::string_view section, OwnedVehicle vehicle, Callback onHatched) {
    m_shadow->setVisible(true);
    const std::string sheet = ov::config().stdStringForKey("layer.%s.animation.spriteSheetPrefix", section);
    createPassingAlert(section, {.sheet = sheet}, kEggSeconds)->show([this, vehicle, onHatched = std::move(onHatched)] {
        // The card follows after a short pause, whereas onHatched runs at once. Whatever onHatched
        // rebuilds is therefore in place before the card appears. The shadow is left on to bridge
        // the pause.
        m_garage.runAfter(kPauseSeconds, [this, vehicle] { showAlertForNewBornVehicle(vehicle); });
        if (onHatched)
            onHatched();
    });
}

void NewVehicleAlerts::showAlertForHybrid(bool isGolden, OwnedVehicle vehicle, Callback onHatched) {
    m_garage.updateCurrencyStatus();
    showAlertForEggHatch(isGolden ? "newVehicle.goldEgg" : "newVehicle.normalEgg", vehicle, std::move(onHatched));
}

void NewVehicleAlerts::showAlertForNewBornVehicle(OwnedVehicle vehicle, Callback onClosed) {
    // Needed although the egg alert has already done it, because a bred vehicle arrives with the
    // card alone.
    m_shadow->setVisible(true);
    const std::string picture = m_garage.formatted("vehicle.background.imageFormatter", vehicle.type());
    auto* alert = createPassingAlert("newVehicle.born", {.picture = picture}, kCardSeconds);
    VehicleCard::Face(m_garage.on(alert).at(alert->getContentSize().center()), vehicle, 1);
    // Without width and slightly flattened, the card looks as if seen edge-on; the scaling to full
    // size then seems to turn it towards the player.
    alert->setScaleX(0);
    alert->setScaleY(kCardEdgeOnHeight);
    alert->runAction(engine::act::scaleTo(kCardOpeningSeconds, kCardScale, kCardScale));
    // The garage is brought up to date while still dimmed. onClosed runs last, so it finds fresh
    // amounts and may open a page or another alert.
    alert->show([this, onClosed = std::move(onClosed)] {
        m_garage.updateComponents();
        m_garage.updateCurrencyStatus();
        m_shadow->setVisible(false);
        if (onClosed)
            onClosed();
    });

    auto* firework = engine::ParticleSystem::create("effect-firework.json");
    firework->setPositionType(engine::ParticleSystem::PositionType::Grouped);
    firework->setPosition(engine::winSize().center());
    // Behind the card, so that its figures stay readable.
    alert->addChild(firework, -1);
}
