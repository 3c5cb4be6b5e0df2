/*
 * Builds the options dialog with its tabs and two pages, and routes the touches on their buttons.
 * onMenuItemTouch() turns input off, lets onButton() act and turns input on again if the answer is
 * Resume. Tags that the dialog doesn't handle itself go to one of the pages according to their
 * place in OptionTag. m_page records which page shows, and both showPage() and setTouchEnabled()
 * depend on it.
 */
#include "Layer/Options/OptionLayer.h"

#include "Base/Account/OVAccount.h"
#include "Base/Audio/OVAudio.h"
#include "Base/Config/OVConfig.h"
#include "Base/Device/OVClipBoard.h"
#include "Layer/Options/OptionAccountPage.h"
#include "Layer/Options/OptionGamePage.h"
#include "Scene/CreditScene.h"

namespace {

constexpr TextStyle kUserIdStyle{Font::Default, 9, {10, 65, 113}};

// Touches that make no click.
bool isSilent(OptionTag tag) {
    return tag == OptionTag::Copy || tag == OptionTag::MusicOff || tag == OptionTag::EffectOff;
}

} // namespace

bool OptionLayer::init() {
    if (!initWithName("option"))
        return false;
    addButton("tab.game", Tag::GameTab);
    addSprite("tab.game.choosed", {.tag = Tag::GameTabChosen});
    addButton("tab.account", Tag::AccountTab);
    addSprite("tab.account.choosed", {.tag = Tag::AccountTabChosen});
    addButton("tab.credit", Tag::CreditTab);
    addLabel("userId", ov::OVAccount::sharedAccount()->getId(), kUserIdStyle);
    addButton("copy", Tag::Copy);
    addButton("close", Tag::Close);

    m_gamePage = engine::create<OptionGamePage>(*this);
    addChild(m_gamePage, 0, Tag::GamePage);
    m_accountPage = engine::create<OptionAccountPage>(*this);
    addChild(m_accountPage, 0, Tag::AccountPage);
    addSprite("account.scrollBar.background", {.tag = Tag::ScrollBarTrack});
    m_accountPage->setScrollBar(addSprite("account.scrollBar", {.tag = Tag::ScrollBar}));
    // The dialog opens on the game page, so the hidden account page must not take touches.
    m_accountPage->setTouchEnabled(false);
    showPage(Page::Game);
    return true;
}

void OptionLayer::showPage(Page page) {
    m_page = page;
    const bool isGame = page == Page::Game;
    // The open page's tab button gives way to its picture of a chosen tab, so the open page can't
    // be chosen again.
    getMenu()->getChildByTag(Tag::GameTab)->setVisible(!isGame);
    getMenu()->getChildByTag(Tag::AccountTab)->setVisible(isGame);
    for (const Tag tag : {Tag::GameTabChosen, Tag::GamePage})
        getChildByTag(tag)->setVisible(isGame);
    for (const Tag tag : {Tag::AccountTabChosen, Tag::AccountPage, Tag::ScrollBarTrack, Tag::ScrollBar})
        getChildByTag(tag)->setVisible(!isGame);
}

void OptionLayer::setTouchEnabled(bool enabled) {
    ModalScreen::setTouchEnabled(enabled);
    // Only the page in m_page is switched, so one that is left while touch is off stays off. The
    // check covers calls made before init() has added the pages.
    if (auto* page = getChildByTag<engine::Layer>(m_page == Page::Game ? Tag::GamePage : Tag::AccountPage))
        page->setTouchEnabled(enabled);
}

void OptionLayer::onMenuItemTouch(engine::MenuItem* item) {
    if (isBusy())
        return;
    // Read before the action, so that the item isn't needed once the action has closed the dialog
    // or changed the scene.
    const int tag = item->getTag();
    setInputEnabled(false);
    if (onButton(tag, item) == Input::Resume)
        setInputEnabled(true);
    if (!isSilent(static_cast<Tag>(tag)))
        ov::OVAudio::sharedAudio()->playDefaultEffect();
}

Screen::Input OptionLayer::onButton(int tag, engine::MenuItem*) {
    switch (const auto touched = static_cast<Tag>(tag)) {
    case Tag::Close: hide(); return Input::Hold;
    case Tag::GameTab: showPage(Page::Game); return Input::Resume;
    case Tag::AccountTab: showPage(Page::Account); return Input::Resume;
    case Tag::CreditTab: SceneScreen::fadeTo(CreditScene::create()->inNewScene()); return Input::Hold;
    case Tag::Copy:
        ov::OVClipBoard::sharedClipBoard()->addString(ov::OVAccount::sharedAccount()->getId());
        showAlert(ov::text("lang.ProfileLayer.onMenuItemTouch.copy"));
        return Input::Hold;
    // The order of OptionTag decides: MusicOn is 9, below AccountPage at 27, and goes to the game
    // page; GiftCode is 34 and goes to the account page. New tags must be added on the right side
    // of AccountPage.
    default: return touched < Tag::AccountPage ? m_gamePage->onButton(touched) : m_accountPage->onButton(touched);
    }
}
