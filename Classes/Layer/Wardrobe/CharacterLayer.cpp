/*
 * Builds a card for each playable character and answers its buttons. Choosing merely moves the
 * mark; the choice reaches the user data when ShowcaseScreen closes and calls apply. Buying goes
 * through the shared price check and question, then to the server, whose reply refreshes the
 * cards. All buttons of a card carry the character's number, which is how one handler serves every
 * card.
 */
#include "Layer/Wardrobe/CharacterLayer.h"

#include "Base/Config/OVConfig.h"
#include "Base/Core/OVInt.h"
#include "Base/Network/OVNetwork.h"
#include "DataManager/MinionManager.h"
#include "DataManager/SharedData.h"
#include "Layer/Launch/StoryLayer.h"
#include "Layer/Wardrobe/SkinCatalog.h"
#include "Scene/HomeScene.h"

namespace {

constexpr TextStyle kLevelStyle{Font::Bold, 11, engine::kWhite};

} // namespace

bool CharacterLayer::init() {
    if (!initShowcase("character", CurrencyType::Gem))
        return false;
    // Has to be set before updateComponents, which compares each character with it.
    m_chosenCharacter = userData().getCharacterIndex();

    const int count = catalog::playableCharacterCount();
    // The strip must exist before the first card, because cardLayout places the elements in it.
    CardStrip* strip = addStrip(count);
    for (int character = 0; character < count; ++character)
        addCard(character);
    strip->centerCard(m_chosenCharacter);
    updateComponents();
    return true;
}

void CharacterLayer::addCard(int character) {
    const Layout layout = cardLayout(character);
    ov::OVInt* whose = ov::OVInt::create(character);

    auto* card =
        layout.addButton("character.background", Tag::Card,
                         {.image = formatted("character.background.imageFormatter", character), .carries = whose});
    // The card's picture is a disabled button, so that just the smaller buttons on it respond.
    card->setEnabled(false);
    on(card)
        .at(card->getContentSize().center())
        .addLabel("character.level", fmt::format("Lv.{:2}", userData().level(character)), kLevelStyle,
                  {.tag = Tag::Level, .carries = whose});

    // Every card gets all four parts, and updateComponents decides which of them are visible.
    const Controls controls{
        .buy = layout.addButton("character.buy", Tag::Buy,
                                {.image = formatted("character.buy.imageFormatter", character),
                                 .pressedImage = formatted("character.buy.imageSelectedFormatter", character),
                                 .carries = whose}),
        .choose = layout.addButton("character.choose", Tag::Choose, {.carries = whose}),
        .chosenMark =
            layout.addSprite("character.choosed", {.tag = Tag::ChosenMark, .z = getMenuZOrder() + 1, .carries = whose}),
        .story = layout.addButton("character.story", Tag::Story, {.carries = whose})};
    // An owned character without a story keeps the button, but disabled.
    controls.story->setEnabled(ov::config().boolForKey("character[%d].hasStory", character));
    // The position in the list is the character's number, so cards must be added from 0 upwards
    // without gaps.
    m_controls.push_back(controls);
}

// An owned character shows either the choose button or the mark, never both. Run it again after
// each change of choice or ownership.
void CharacterLayer::updateComponents() {
    for (int character = 0; const Controls& controls : m_controls) {
        const bool isOwned = userData().getIsCharacterAvailable(character);
        controls.buy->setVisible(!isOwned);
        controls.choose->setVisible(isOwned && character != m_chosenCharacter);
        controls.chosenMark->setVisible(character == m_chosenCharacter);
        controls.story->setVisible(isOwned);
        ++character;
    }
}

Screen::Input CharacterLayer::onCardButton(int tag, engine::MenuItem* item) {
    const int character = static_cast<ov::OVInt*>(item->getUserObject())->getValue();
    switch (static_cast<Tag>(tag)) {
    // Input is not resumed here, since a dialog follows; finishPurchase turns it on again when the
    // reply is in.
    case Tag::Buy: buy(character); return Input::Hold;
    case Tag::Story:
        StoryLayer::create(ov::config().intForKey("character[%d].storyIndex", character))->show();
        return Input::Hold;
    case Tag::Choose:
        m_chosenCharacter = character;
        updateComponents();
        return Input::Resume;
    default: return Input::Resume;
    }
}

void CharacterLayer::buy(int character) {
    const auto onReply = [this](ov::ResultCode code) {
        // The price check before the question uses the local balance, so the server can still
        // refuse, and this text is for that case.
        finishPurchase(code, {.refused = ov::text("lang.CharacterLayer.onMenuItemTouch.notEnoughGems")});
    };
    confirmPurchase(CurrencyType::Gem, ov::config().intForKey("character[%d].gem", character),
                    "lang.CharacterLayer.onMenuItemTouch.buy", [this, character, onReply] {
                        ov::OVNetwork::sharedNetwork()->buyCharacter(character, this, onReply);
                    });
}

// Going back to the stored character before closing counts as no change, and a character the
// player does not own is never stored.
bool CharacterLayer::hasNewChoice() const {
    return m_chosenCharacter != userData().getCharacterIndex() && userData().getIsCharacterAvailable(m_chosenCharacter);
}

// Runs when hasNewChoice holds, while the spinner is up. The new index is stored first, so that
// the steps after it can find the new hero in the user data.
void CharacterLayer::apply() {
    userData().setCharacterIndex(m_chosenCharacter);
    userData().flush();
    MinionManager::sharedMinionManager()->setPlayer();
    MinionManager::sharedMinionManager()->resetPrincesses();
    HomeScene::changeMap(-1);
}
