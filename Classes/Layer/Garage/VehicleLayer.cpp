#include "Layer/Garage/VehicleLayer.h"

#include "Base/Sprite/ResourceManager.h"
#include "Base/UI/Boxes.h"
#include "DataManager/MinionManager.h"
#include "DataManager/SharedData.h"
#include "Layer/Book/VehicleBookLayer.h"
#include "Layer/Common/PlayerTip.h"
#include "Layer/Common/Stretching.h"
#include "Layer/Shop/CurrencyLayer.h"
#include "Layer/Shop/StageSceneBuyAlertLayer.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kCurrencyRefreshSeconds = 1;
/// Lets the spinner appear before the hero is rebuilt.
constexpr float kApplyDelaySeconds = 0.05f;
constexpr int kBackgroundZOrder = -1;
constexpr TextStyle kAmountStyle{Font::Bold, 11, {52, 80, 111}, {}};

constexpr int kFirstTabButton = static_cast<int>(GarageTag::GarageTab);
constexpr int kFirstTabPicture = static_cast<int>(GarageTag::FirstTabPicture);

void remountHero() {
    userData().flush();
    MinionManager::sharedMinionManager()->setMountOfPlayer();
}

} // namespace

bool VehicleLayer::init() {
    m_newMarks.checkVehicleBirthday();
    m_selectedVehicleIndex = m_riddenVehicleIndex = userData().vehicleIndex();
    if (!initWithName("vehicle"))
        return false;
    ResourceManager::sharedResourceManager()->preloadSpriteSheetToCache(getCStringForKey("sheet"));

    m_alerts.addShadow();
    addBackground();
    m_gold = addCurrency("gold", Tag::GoldIcon, Tag::GoldAmount);
    m_gems = addCurrency("gem", Tag::GemIcon, Tag::GemAmount);
    addButton("close", Tag::Close);
    addButton("book", Tag::Book);
    addTabs();
    m_breedTab.install(getMenu()->getChildByTag(Tag::BreedTab));

    selectTab(0);
    schedule("updateCurrencyStatus", kCurrencyRefreshSeconds, [this](float) { updateCurrencyStatus(); });
    return true;
}

void VehicleLayer::addBackground() {
    // A little wider than the gap, so that no seam shows.
    const engine::Rect gap = areaOf(*this, "background.center");
    addStretchedPanel(*this, "background", {gap.midX() - 1, engine::winSize().height / 2}, gap.size.width + 2,
                      kBackgroundZOrder);
    addSprite("title");
}

ov::OVLabelTTF* VehicleLayer::addCurrency(std::string_view name, Tag iconTag, Tag amountTag) {
    addButton(name, iconTag)->setScale(getFloat1ForKey("%s.scale", name));
    return addLabel(ov::KeyPath("%sNumber", name), "", kAmountStyle, {.tag = amountTag, .z = getMenuZOrder() + 1});
}

void VehicleLayer::addTabs() {
    const engine::Size size = getSizeForKey("tab.size");
    for (int i = 0; i < std::ssize(m_tabs); ++i) {
        addSprite("tab", {.tag = kFirstTabPicture + i,
                          .at = getPointForKey("tab.bgPosition[%d]", i),
                          .image = formatted("tab.imageFormatter", i)});
        auto* button = ov::nodeutil::getBoxMenuItemSprite(size.width, size.height, engine::kWhite, 0, "", {}, 0,
                                                          [this](engine::MenuItem* item) { onMenuItemTouch(item); });
        getMenu()->addChild(button, 0, kFirstTabButton + i);
    }
}

void VehicleLayer::selectTab(int index) {
    for (int i = 0; i < std::ssize(m_tabs); ++i) {
        auto* button = getMenu()->getChildByTag<engine::MenuItem>(kFirstTabButton + i);
        button->setEnabled(i != index);
        button->setPosition(getPointForKey("tab.buttonPositions[%d].[%d]", index, i));
        getChildByTag(kFirstTabPicture + i)->setVisible(i == index);
    }
    m_tab->leave();
    m_tab = m_tabs[static_cast<std::size_t>(index)];
    m_tab->show();
    updateCurrencyStatus();
}

ov::OVLayer* VehicleLayer::replaceTabContent() {
    removeChildByTag(Tag::TabContent);
    ov::OVLayer* content = ov::OVLayer::create();
    content->initMenu();
    addChild(content, 0, Tag::TabContent);
    linkTouch(content);
    return content;
}

void VehicleLayer::show(CloseCallback onClose) {
    ModalScreen::show(std::move(onClose));
    showTip();
}

void VehicleLayer::showTip() {
    if (userData().getIsTipShownForVehicleLayer())
        return;
    showScreenTip("vehicleLayerTip");
    userData().setIsTipShownForVehicleLayer(true);
}

void VehicleLayer::setTouchEnabled(bool enabled) {
    if (!m_isTouchLocked)
        ModalScreen::setTouchEnabled(enabled);
}

void VehicleLayer::setTouchLocked(bool locked) {
    m_isTouchLocked = false;
    setInputEnabled(!locked);
    m_isTouchLocked = locked;
}

void VehicleLayer::updateCurrencyStatus() {
    m_gold->setString(std::to_string(userData().gold()));
    m_gems->setString(std::to_string(userData().gemNumber()));
}

bool VehicleLayer::checkFunds(CurrencyLayerType currency, int price) {
    if ((currency == CurrencyLayerType::Gold ? userData().gold() : userData().gemNumber()) >= price)
        return true;
    StageSceneBuyAlertLayer::create(currency)->show([this] {
        updateComponents();
        updateCurrencyStatus();
    });
    return false;
}

void VehicleLayer::dropChoiceOf(OwnedVehicle vehicle) {
    if (m_selectedVehicleIndex == vehicle.slot())
        m_selectedVehicleIndex = OwnedVehicle::kNoSlot;
}

void VehicleLayer::forget(OwnedVehicle vehicle) {
    dropChoiceOf(vehicle);
    m_newMarks.remove(vehicle.slot());
    // The stored choice went with the vehicle, so closing would see no change and leave the hero on it.
    if (m_riddenVehicleIndex == vehicle.slot()) {
        m_riddenVehicleIndex = OwnedVehicle::kNoSlot;
        remountHero();
    }
}

Screen::Input VehicleLayer::onButton(int tag, engine::MenuItem* item) {
    switch (const auto button = static_cast<Tag>(tag)) {
    case Tag::Close: close(); return Input::Hold;
    case Tag::Book: VehicleBookLayer::create()->show(); return Input::Hold;
    case Tag::GoldIcon:
    case Tag::GemIcon:
        CurrencyLayer::create(button == Tag::GoldIcon ? CurrencyLayerType::Gold : CurrencyLayerType::Gem)->show([this] {
            updateComponents();
        });
        return Input::Hold;
    case Tag::GarageTab:
    case Tag::EggTab:
    case Tag::HybridTab:
    case Tag::BreedTab: selectTab(tag - kFirstTabButton); return Input::Resume;
    default: return m_tab->onButton(button, item);
    }
}

void VehicleLayer::close() {
    if (m_selectedVehicleIndex == userData().vehicleIndex()) {
        hide();
        return;
    }
    showSpinner();
    runAfter(kApplyDelaySeconds, [this] { apply(); });
}

void VehicleLayer::apply() {
    userData().setVehicleIndex(m_selectedVehicleIndex);
    remountHero();
    hideSpinner();
    hide();
}
