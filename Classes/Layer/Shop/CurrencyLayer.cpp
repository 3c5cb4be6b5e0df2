/*
 * Runs the shop for hammers, gold, gems and gifts. setTab stores the tab, and updateComponents
 * redraws everything that depends on it, on the chosen friend and on the player's purse, including
 * a new shelf of products. A product button leads through offerProduct to a question, and a yes
 * goes on to m_gemPurchase for gems and gifts or to buyWithGems for the rest. Amounts and prices
 * come from the configuration through valueOf, where a negative gem figure is a cost.
 */
#include "Layer/Shop/CurrencyLayer.h"

#include "Base/App/LabelEffects.h"
#include "Base/Config/OVConfig.h"
#include "Base/Core/OVInt.h"
#include "Base/Network/OVNetwork.h"
#include "Base/UI/Boxes.h"
#include "DataManager/UserData.h"
#include "Layer/Shop/GiftLayer.h"

#include <array>

namespace {

using Tab = CurrencyLayerType;

constexpr TextStyle kAmountStyle{Font::Default, 13, {52, 80, 111}};
constexpr TextStyle kFriendStyle{Font::Bold, 15, {28, 127, 218}};
constexpr float kDimmingOpacity = 0.3f;

/// By tab. The name is also that of the tab's icon, and of the amount in its products.
struct TabButton {
    Tab tab;
    const char* name;
    CurrencyLayer::Tag tag;
    const char* place;
    // Added to the configured position of the place.
    engine::Point nudge;
};

// The order must match the values of CurrencyLayerType: goodOf indexes this table by tab, and the
// backgrounds are added in the same order. Gift has no entry, and its background follows as the
// fourth.
constexpr std::array<TabButton, 3> kTabButtons{{
    {Tab::Hammer, "hammer", CurrencyLayer::Tag::HammerTab, "tab.gold.hammer", {28, 4}},
    {Tab::Gold, "gold", CurrencyLayer::Tag::GoldTab, "tab.hammer.gold", {23, 4}},
    {Tab::Gem, "gem", CurrencyLayer::Tag::GemTab, "tab.hammer.gem", {25, 4}},
}};

bool costsGems(Tab tab) {
    return tab == Tab::Hammer || tab == Tab::Gold;
}

// Gifts consist of gems as well, so the two tabs that don't cost gems share one name, and Gift
// never indexes past the table.
const char* goodOf(Tab tab) {
    return costsGems(tab) ? kTabButtons[static_cast<int>(tab)].name : "gem";
}

template <class... Values>
std::string buttonText(std::string_view name, const Values&... values) {
    return ov::text(ov::KeyPath("lang.CurrencyLayer.onMenuItemTouch.%s", name), values...);
}

} // namespace

bool CurrencyLayer::init(CurrencyLayerType tab) {
    if (!initWithName("currency"))
        return false;
    setTouchEnabled(true);
    addTabs();
    addFriendChoice();

    const int aboveMenu = getMenuZOrder() + 1;
    m_gold = addLabel("goldNumber", "0", kAmountStyle, {.z = aboveMenu});
    m_gems = addLabel("gemNumber", "0", kAmountStyle, {.z = aboveMenu});
    // Grouped because the gift tab hides all of these together.
    m_purse = {addSprite("gold"), addSprite("gem"), m_gold, m_gems};
    addButton("ok", Tag::Ok);

    m_dimming = ov::nodeutil::getWindowBoxSprite(engine::kBlack, kDimmingOpacity);
    m_dimming->setVisible(false);
    addChild(m_dimming, aboveMenu);

    // Has to come last, since it updates the labels, buttons and backgrounds made above.
    setTab(tab);
    return true;
}

void CurrencyLayer::addTabs() {
    for (const TabButton& button : kTabButtons) {
        m_backgrounds.push_back(addSprite(ov::KeyPath("tab.%s.background", button.name)));
        // The open tab's button is disabled, so the lit image serves as the disabled one too and
        // makes the tab look selected.
        const std::string on = fmt::format("currency-layer-tab-{}-on.png", button.name);
        addButton(button.place, button.tag,
                  {.at = positionOf(button.place) + button.nudge,
                   .image = fmt::format("currency-layer-tab-{}-off.png", button.name),
                   .pressedImage = on})
            ->setDisabledImage(engine::Sprite::create(on));
    }
    m_backgrounds.push_back(addSprite("gift.background"));
}

void CurrencyLayer::addFriendChoice() {
    m_friendButton = addButton("gift.friendName.background", Tag::FriendButton);
    m_friendName = addLabel("gift.friendName", ov::text("lang.CurrencyLayer.init.selectFriend"), kFriendStyle,
                            {.z = getMenuZOrder()});
}

void CurrencyLayer::setTab(CurrencyLayerType tab) {
    m_tab = tab;
    updateComponents();
}

// Rereads the purse and the friend each time, which is why it also runs after a purchase and when
// the friend picker closes.
void CurrencyLayer::updateComponents() {
    switchTabMenu();
    const bool isGift = m_tab == Tab::Gift;
    for (engine::Node* node : m_purse)
        node->setVisible(!isGift);
    m_gold->setString(std::to_string(UserData::sharedUserData()->gold()));
    m_gems->setString(std::to_string(UserData::sharedUserData()->gemNumber()));

    m_friendButton->setVisible(isGift);
    m_friendName->setVisible(isGift);
    app::func::setOneLine(m_friendName,
                          m_friend ? m_friend->name : ov::text("lang.CurrencyLayer.updateComponents.selectFriend"),
                          getSizeForKey("gift.friendName.dimension").width);
    rebuildProducts();
}

void CurrencyLayer::switchTabMenu() {
    for (const TabButton& button : kTabButtons)
        getMenu()->getChildByTag<engine::MenuItem>(button.tag)->setEnabled(button.tab != m_tab);
    // The position in the list is taken as the tab's value, with Gift last.
    for (int tab = 0; tab < std::ssize(m_backgrounds); ++tab)
        m_backgrounds[tab]->setVisible(static_cast<Tab>(tab) == m_tab);
}

void CurrencyLayer::rebuildProducts() {
    // The shelf is replaced as a whole because the number of cards, their images and their prices
    // all change with the tab.
    removeChildByTag(Tag::Products);
    auto* shelf = OVLayer::create();
    shelf->initMenu();
    addChild(shelf, 0, Tag::Products);
    linkTouch(shelf);
    // A shelf built while touches are off must not come up with live buttons.
    shelf->setTouchEnabled(isTouchEnabled());

    const char* formatter = costsGems(m_tab) ? "currency.imageFormatter" : "currency.imageFormatterKRW";
    const bool isGift = m_tab == Tab::Gift;
    // With a distance of 100, four ordinary cards stand at offsets 0 to 300 and three gifts at 50
    // to 250, so both rows share the same middle.
    const float distance = getFloatForKey("currencies.currencyXDistance");
    for (int product = 0; product < ov::config().countForKey("currency[%d]", m_tab); ++product) {
        // There is one gift fewer than there are other products.
        const float step = static_cast<float>(product) + (isGift ? 0.5f : 0);
        const Layout card =
            on(in(shelf).addButton("currencies", Tag::Product,
                                   {.at = positionOf("currencies") + engine::Point(distance * step, 0),
                                    .image = formatted(formatter, isGift ? "gift" : goodOf(m_tab), product),
                                    .carries = ov::OVInt::create(product)}));
        // The figures are not painted on the cards, so that they are always the ones that the server goes by.
        engine::Node* amount =
            card.addBitmapLabel("currency.amount", std::to_string(valueOf(product, goodOf(m_tab))), {.z = 1});
        // Only ever shrinks: a width of 80 against a maximum of 60 gives 0.75, while a width of 40
        // stays at 1.
        amount->setScale(std::min(1.f, getFloatForKey("currency.amount.maxWidth") / amount->getContentSize().width));
        // Costs are stored as negative gems, so -5 is shown as 5.
        if (costsGems(m_tab))
            card.addBitmapLabel("currency.price", std::to_string(-valueOf(product, "gem")), {.z = 1});
    }
}

// For a tab with value 1 and product 2, the name "gem" reads "currency[1].[2].gem".
int CurrencyLayer::valueOf(int product, std::string_view name) const {
    return ov::config().int0ForKey("currency[%d].[%d].%s", m_tab, product, name);
}

void CurrencyLayer::setVisibleSpinner(bool visible) {
    visible ? showSpinner() : hideSpinner();
    m_dimming->setVisible(visible);
}

// The lock is lifted first because the two setters below ignore every change while it is set, and
// it is set again only after the new state has gone through. Until it is released, calls from
// elsewhere can neither open nor close touches and keys.
void CurrencyLayer::setInputLocked(bool locked) {
    m_isInputLocked = false;
    setInputEnabled(!locked);
    m_isInputLocked = locked;
}

void CurrencyLayer::setTouchEnabled(bool enabled) {
    if (!m_isInputLocked)
        ModalScreen::setTouchEnabled(enabled);
}

void CurrencyLayer::setKeypadEnabled(bool enabled) {
    if (!m_isInputLocked)
        ModalScreen::setKeypadEnabled(enabled);
}

Screen::Input CurrencyLayer::onButton(int tag, engine::MenuItem* item) {
    // Tabs are looked up first; switching one opens nothing on top, so the input resumes at once.
    // The cases below that return Hold close this dialog or bring up another.
    if (const auto button = std::ranges::find(kTabButtons, static_cast<Tag>(tag), &TabButton::tag);
        button != kTabButtons.end()) {
        setTab(button->tab);
        return Input::Resume;
    }
    switch (static_cast<Tag>(tag)) {
    case Tag::Ok: hide(); break;
    case Tag::FriendButton: chooseFriend(); break;
    // The product's index travels with the button, put there by rebuildProducts.
    case Tag::Product: offerProduct(item->getUserObject<ov::OVInt>()->toInt()); break;
    default: return Input::Resume;
    }
    return Input::Hold;
}

void CurrencyLayer::chooseFriend() {
    GiftLayer* picker = GiftLayer::create();
    picker->setRankingArray(RankingManager::sharedRankingManager()->getRankingArray());
    picker->show([this] { updateComponents(); });
}

void CurrencyLayer::offerProduct(int product) {
    // Negative on the hammer and gold tabs, where gems are spent. With 10 gems, a product at -10
    // leaves 0 and can be bought, while one at -15 leads to the offer to buy gems.
    const int gems = valueOf(product, "gem");
    // The tabs that don't spend gems are settled first, so the check of the purse further down
    // sees costs only. A gift without a friend leads to the picker instead of a purchase.
    if (m_tab == Tab::Gem) {
        askYesNoWithIcon("gem", buttonText("buyGemKRW", valueOf(product, "KRW"), gems),
                         [=, this] { m_gemPurchase.begin(product, nullptr); });
    } else if (m_tab == Tab::Gift && m_friend) {
        askYesNoWithIcon("gem", buttonText("buyGift", m_friend->name, gems),
                         [=, this] { m_gemPurchase.begin(product, m_friend); });
    } else if (m_tab == Tab::Gift) {
        chooseFriend();
    } else if (UserData::sharedUserData()->gemNumber() + gems < 0) {
        askYesNo(buttonText("notEnoughGemsAndBuy"), [this] { setTab(Tab::Gem); });
    } else {
        const char* good = goodOf(m_tab);
        askYesNoWithIcon(good,
                         buttonText(m_tab == Tab::Hammer ? "buyHammer" : "buyGold", -gems, valueOf(product, good)),
                         [=, this] { buyWithGems(product); });
    }
}

void CurrencyLayer::buyWithGems(int product) {
    // The server has the last word: it may still refuse what offerProduct let through, and the
    // player then reads that the gems don't suffice. On success the figures are redrawn when the
    // alert calls back.
    const auto onReply = [this](ov::ResultCode code) {
        setVisibleSpinner(false);
        if (acceptReply(code, {.refused = buttonText("notEnoughGems")}))
            showAlert(buttonText("buySuccess"), [this] { updateComponents(); });
    };
    // The spinner goes up before the request, because the reply is what takes it down.
    setVisibleSpinner(true);
    if (m_tab == Tab::Hammer)
        ov::OVNetwork::sharedNetwork()->buyHammer(product, this, onReply);
    else
        ov::OVNetwork::sharedNetwork()->buyGold(product, this, onReply);
}
