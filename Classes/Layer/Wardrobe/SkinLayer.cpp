/*
 * Shows the skins of all playable characters in one strip, beginning with the selected character,
 * whose skins alone can be bought or chosen here. init first collects the order of all cards,
 * since the strip needs their number, and then places them. A choice is kept in m_chosenSkin until
 * closing stores it through apply. Buttons carry a SkinInfo, from which the handlers learn the
 * skin, and saleOf settles both which buy button a card gets and how the purchase runs.
 */
#include "Layer/Wardrobe/SkinLayer.h"

#include "Base/Audio/OVAudio.h"
#include "Base/Config/OVConfig.h"
#include "Base/Network/OVNetwork.h"
#include "Base/Util/Device.h"
#include "DataManager/MinionManager.h"
#include "DataManager/SharedData.h"
#include "Layer/Common/PlayerTip.h"
#include "Layer/Wardrobe/SkinCatalog.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace {

// A card has room for this many sets, and further configured ones are left out.
constexpr int kMaxSetsOnCard = 2;

// Ties a currency to its button, its question and its refusal text, so that a card and the
// purchase it starts cannot disagree about the currency.
struct Sale {
    CurrencyType currency;
    SkinLayer::Tag tag;
    std::string_view button;
    std::string_view question;
    std::string_view tooPoor;
};

constexpr Sale kForGold{CurrencyType::Gold, SkinLayer::Tag::GoldBuy, "skin.buy",
                        "lang.SkinLayer.onMenuItemTouch.goldBuy", "lang.SkinLayer.onMenuItemTouch.notEnoughGold"};
constexpr Sale kForGems{CurrencyType::Gem, SkinLayer::Tag::GemBuy, "skin.gemBuy",
                        "lang.SkinLayer.onMenuItemTouch.gemBuy", "lang.SkinLayer.onMenuItemTouch.notEnoughGems"};

/// A skin with both prices is sold for gold only. Null when it has neither.
const Sale* saleOf(const SkinInfo& info) {
    for (const Sale* sale : {&kForGold, &kForGems})
        if (catalog::priceOf(info.character, info.skin, sale->currency) > 0)
            return sale;
    return nullptr;
}

} // namespace

bool SkinLayer::init() {
    if (!initShowcase("skin", CurrencyType::Gold))
        return false;
    // Needed before the cards are added, because the search for the chosen card compares with it.
    m_chosenSkin = userData().getSkinIndex();

    const int characterCount = catalog::playableCharacterCount();
    const int selected = userData().getCharacterIndex();
    std::vector<std::pair<int, std::vector<int>>> racks;
    int cardCount = 0;
    bool hasUnknownSkins = false;
    for (int i = 0; i < characterCount; ++i) {
        // Starts with the selected character and wraps around: of 4 characters with number 2
        // selected, the order is 2, 3, 0, 1. With no characters the loop does not run, so there is
        // no division by zero.
        const int character = (selected + i) % characterCount;
        racks.emplace_back(character, catalog::cardOrder(character, character == selected));
        cardCount += int(racks.back().second.size());
        hasUnknownSkins |= catalog::placeholderCount(character) > 0;
    }

    CardStrip* strip = addStrip(cardCount);
    int chosenCard = 0;
    for (int start = 0; const auto& [character, skins] : racks) {
        // The sum works because racks of other characters return 0, which leaves the index of the
        // chosen card. If that skin has no card, the strip is centred on card 0.
        chosenCard += addSkinsWithCharacterIndex(character, character == selected, skins, start);
        start += int(skins.size());
    }
    strip->centerCard(chosenCard);
    updateComponents();
    // Written on every opening, so the alarm also goes off again once no unknown skin is left.
    userData().setIsNewSkinAlarmNeeded(hasUnknownSkins);
    return true;
}

// Places one character's cards from startIndex on. The result is a position in the whole strip,
// not within this rack, and 0 when the chosen skin is not among them.
int SkinLayer::addSkinsWithCharacterIndex(int character, bool isSelected, const std::vector<int>& skins,
                                          int startIndex) {
    int chosenCard = 0;
    for (int index = startIndex; const int skin : skins) {
        const Layout layout = cardLayout(index);
        SkinInfo* info = SkinInfo::create(character, skin);
        engine::Node* card = addCard(layout, info);
        if (skin == SkinInfo::kPlaceholder) {
            // A placeholder has no sets or prices to look up. It offers the update instead, and as
            // it never enters m_controls, updateComponents does not meet its number.
            layout.addButton("skin.update", Tag::Update, {.carries = info});
        } else {
            addSets(card, *info);
            // Cards of other characters get a fixed picture in place of buttons, so they need no
            // updating later.
            if (isSelected)
                m_controls.push_back(addControls(layout, info));
            else
                layout.addSprite("skin.only",
                                 {.z = getMenuZOrder() + 1, .image = formatted("skin.only.imageFormatter", character)});
        }
        if (isSelected && skin == m_chosenSkin)
            chosenCard = index;
        ++index;
    }
    return chosenCard;
}

engine::Node* SkinLayer::addCard(const Layout& layout, SkinInfo* info) {
    // The placeholder is tested first because its number, -1, is no index into the configured
    // skins.
    std::string_view format = "skin.background.imageFormatter";
    if (info->skin == SkinInfo::kPlaceholder)
        format = "skin.new.imageFormatter";
    else if (catalog::isComingSoon(info->character, info->skin))
        format = "skin.background.commingImageFormatter";
    const std::string picture = formatted(format, info->character, info->skin);
    engine::TextureCache::instance().addImageWhenSeen(picture);
    auto* card = layout.addButton("skin.background", Tag::Card, {.image = picture, .carries = info});
    // Disabled, so that a touch on the picture itself does nothing.
    card->setEnabled(false);
    return card;
}

void SkinLayer::addSets(engine::Node* card, const SkinInfo& info) {
    const ov::KeyPath sets("character[%d].skin[%d].set", info.character, info.skin);
    const int count = std::min(ov::config().countForKey("%s", sets.text()), kMaxSetsOnCard);
    for (int set = 0; set < count; ++set) {
        // The first set sits at the card's centre, the second one interval further.
        const Layout line =
            on(card).at(card->getContentSize().center() + getPointForKey("skin.set.interval") * float(set));
        const int vehicleType = ov::config().intForKey("%s[%d].vehicleType", sets.text(), set);
        line.addSprite("skin.set",
                       {.tag = Tag::SetPicture, .z = 1, .image = formatted("skin.set.imageFormatter", vehicleType)});
        line.addSprite(
            "skin.set.text",
            {.tag = Tag::SetText, .image = formatted("skin.set.text.imageFormatter", info.character, info.skin, set)});
    }
}

SkinLayer::Controls SkinLayer::addControls(const Layout& layout, SkinInfo* info) {
    // Stays null for a skin without a price, which is why updateComponents checks it before use.
    engine::Node* buyButton = nullptr;
    if (const Sale* sale = saleOf(*info)) {
        const auto picture = [&](std::string_view format) {
            // Joins the sale's element with the format's name, as in "skin.gemBuy.imageFormatter".
            return formatted(ov::KeyPath("%s.%s", sale->button, format), info->character, info->skin);
        };
        buyButton = layout.addButton(
            sale->button, sale->tag,
            {.image = picture("imageFormatter"), .pressedImage = picture("imageSelectedFormatter"), .carries = info});
    }
    return {info->skin, buyButton, layout.addButton("skin.choose", Tag::Choose, {.carries = info}),
            layout.addSprite("skin.choosed", {.tag = Tag::ChosenMark, .z = getMenuZOrder() + 1, .carries = info})};
}

void SkinLayer::updateComponents() {
    for (const Controls& controls : m_controls) {
        // The skin's number is enough here, because m_controls holds just the selected character's
        // skins.
        const bool isOwned = userData().getIsSkinAvailable(controls.skin);
        // A skin that is still to come and not owned shows neither a buy nor a choose button.
        if (controls.buy)
            controls.buy->setVisible(!isOwned && !catalog::isComingSoon(userData().getCharacterIndex(), controls.skin));
        controls.choose->setVisible(isOwned && controls.skin != m_chosenSkin);
        controls.chosenMark->setVisible(controls.skin == m_chosenSkin);
    }
}

// The tip has to wait until the screen itself is shown, so it follows the base class's call.
void SkinLayer::show(CloseCallback onClose) {
    ShowcaseScreen::show(std::move(onClose));
    showTip();
}

// Appears once per player: the stored flag ends the method on later openings.
void SkinLayer::showTip() {
    if (userData().getIsTipShownForSkinLayer())
        return;
    showScreenTip("skinLayerTip");
    userData().setIsTipShownForSkinLayer(true);
}

Screen::Input SkinLayer::onCardButton(int tag, engine::MenuItem* item) {
    // Every button that can get here was given its SkinInfo when it was added.
    const SkinInfo& info = *static_cast<SkinInfo*>(item->getUserObject());
    switch (static_cast<Tag>(tag)) {
    case Tag::GoldBuy:
    case Tag::GemBuy: buy(info); return Input::Hold;
    case Tag::Choose:
        // Nothing is stored yet, so the player can try several choices and only the last one
        // counts on closing.
        m_chosenSkin = info.skin;
        updateComponents();
        break;
    case Tag::Update:
        ov::OVAudio::sharedAudio()->playDefaultEffect();
        // Opening the address may take the player out of the game, so the data is written first.
        userData().flush();
        ov::openURL(userData().getDownloadUrl());
        break;
    default: break;
    }
    return Input::Resume;
}

void SkinLayer::buy(const SkinInfo& info) {
    // Not null here, since addControls makes a buy button only for a skin that has a sale. It
    // points to a constant, so the callbacks may keep it until the reply comes.
    const Sale* sale = saleOf(info);
    const auto onReply = [this, sale](ov::ResultCode code) {
        // The server may refuse for want of money or because the skin is not on sale, and each
        // case has its own text.
        finishPurchase(code, {.refused = ov::text(sale->tooPoor),
                              .refusedOther = ov::text("lang.SkinLayer.onMenuItemTouch.notOnSale")});
    };
    // Character and skin are copied into the callback, which runs after this method has returned,
    // so it does not depend on the reference.
    confirmPurchase(sale->currency, catalog::priceOf(info.character, info.skin, sale->currency), sale->question,
                    [this, sale, onReply, character = info.character, skin = info.skin] {
                        ov::OVNetwork::sharedNetwork()->buySkin(character, skin, sale->currency, this, onReply);
                    });
}

// Choosing another skin and then the stored one again leaves nothing to do. Ownership is checked
// once more, so that just an owned skin is stored.
bool SkinLayer::hasNewChoice() const {
    return m_chosenSkin != userData().getSkinIndex() && userData().getIsSkinAvailable(m_chosenSkin);
}

// The index is stored and flushed before the player is set up again. Unlike a new character, a new
// skin leaves princesses and map as they are.
void SkinLayer::apply() {
    userData().setSkinIndex(m_chosenSkin);
    userData().flush();
    MinionManager::sharedMinionManager()->setPlayer();
}
