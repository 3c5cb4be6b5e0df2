/*
 * Runs the frame, the purse and the purchases of a screen that shows cards. A derived screen calls
 * initShowcase first, then addStrip, and only then cardLayout, which needs the strip. Touches
 * arrive in onButton, which handles closing and the purse and passes the rest on. A purchase goes
 * from confirmPurchase through the derived screen's request to finishPurchase, which brings cards
 * and purse up to date.
 */
#include "Layer/Wardrobe/ShowcaseScreen.h"

#include "Base/Config/OVConfig.h"
#include "DataManager/UserData.h"
#include "Layer/Common/Stretching.h"
#include "Layer/Shop/CurrencyLayer.h"
#include "Layer/Shop/StageSceneBuyAlertLayer.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kFrameZOrder = -1;
// The strip lies at 0, so the shadows cover the cards while the frame stays behind them.
constexpr int kShadowZOrder = 10;
constexpr float kPurseRefreshSeconds = 1;
constexpr TextStyle kAmountStyle{Font::Bold, 13, {52, 80, 111}};

// Serves as the purse's element, as the start of its label's key, such as "goldNumber", and as the
// icon of the purchase question.
const char* nameOf(CurrencyType currency) {
    return currency == CurrencyType::Gold ? "gold" : "gem";
}

CurrencyLayerType tabOf(CurrencyType currency) {
    return currency == CurrencyType::Gold ? CurrencyLayerType::Gold : CurrencyLayerType::Gem;
}

int balanceOf(CurrencyType currency) {
    const UserData& user = *UserData::sharedUserData();
    return currency == CurrencyType::Gold ? user.gold() : user.gemNumber();
}

} // namespace

bool ShowcaseScreen::initShowcase(std::string_view name, CurrencyType currency) {
    if (!initWithName(name))
        return false;
    m_currency = currency;
    addFrame();
    addButton("close", FrameTag::Close);
    addButton(nameOf(currency), FrameTag::Purse);
    m_amount = addLabel(ov::KeyPath("%sNumber", nameOf(currency)), "0", kAmountStyle,
                        {.tag = FrameTag::PurseAmount, .z = getMenuZOrder() + 1});
    updateCurrencyStatus();
    // Repeated every second, so that a balance changed from elsewhere shows up without a call to
    // this screen.
    schedule("updateCurrencyStatus", kPurseRefreshSeconds, [this](float) { updateCurrencyStatus(); });
    return true;
}

void ShowcaseScreen::addFrame() {
    const float width = areaOf(*this, "background.center").size.width;
    addStretchedPanel(*this, "background", engine::winSize().center(), width, kFrameZOrder);
    addSprite("title", {.z = kFrameZOrder});
}

// For the name "skin" the viewport and padding are read from "skins", the start and interval from
// "skin".
CardStrip* ShowcaseScreen::addStrip(int cardCount) {
    const CardStrip::Shape shape{.viewport = areaOf(*this, ov::KeyPath("%ss", getName())),
                                 .cardCount = cardCount,
                                 .firstCard = getPointForKey("%s.startPosition", getName()),
                                 .interval = getFloatForKey("%s.xInterval", getName()),
                                 .padding = getFloatForKey("%ss.xPadding", getName())};
    engine::Sprite* left = addSprite("leftShadow", {.tag = FrameTag::LeftShadow, .z = kShadowZOrder});
    engine::Sprite* right = addSprite("rightShadow", {.tag = FrameTag::RightShadow, .z = kShadowZOrder});
    m_strip = engine::create<CardStrip>(shape, left, right);
    addChild(m_strip, 0, FrameTag::Strip);
    linkTouch(m_strip);
    return m_strip;
}

void ShowcaseScreen::updateCurrencyStatus() {
    m_amount->setString(std::to_string(balanceOf(m_currency)));
}

void ShowcaseScreen::refresh() {
    updateComponents();
    updateCurrencyStatus();
}

// A derived screen's tags must differ from Close and Purse, or its buttons would end up here and
// never reach onCardButton.
Screen::Input ShowcaseScreen::onButton(int tag, engine::MenuItem* item) {
    switch (static_cast<FrameTag>(tag)) {
    case FrameTag::Close: close(); break;
    // The balance may have changed by the time the currency screen closes, hence the refresh.
    case FrameTag::Purse: CurrencyLayer::create(tabOf(m_currency))->show([this] { refresh(); }); break;
    default: return onCardButton(tag, item);
    }
    return Input::Hold;
}

// The choice is applied before the screen hides, and without a new one the costly part is skipped.
void ShowcaseScreen::close() {
    if (hasNewChoice()) {
        showSpinner();
        apply();
        hideSpinner();
    }
    hide();
}

void ShowcaseScreen::confirmPurchase(CurrencyType currency, int price, std::string_view questionKey,
                                     std::function<void()> buy) {
    // A balance equal to the price is enough: 100 buys for 100, while 99 leads to the offer.
    if (balanceOf(currency) < price) {
        StageSceneBuyAlertLayer::create(tabOf(currency))->show([this] { refresh(); });
        return;
    }
    // The function is moved into the callback because the answer comes after this call has
    // returned.
    askYesNoWithIcon(nameOf(currency), ov::text(questionKey, price), [buy = std::move(buy)] {
        showSpinner();
        buy();
    });
}

void ShowcaseScreen::finishPurchase(ov::ResultCode code, const ReplyOptions& refusals) {
    // Comes before the result is looked at, so that a refused purchase also leaves the screen
    // usable.
    setInputEnabled(true);
    if (acceptReply(code, refusals))
        refresh();
}
