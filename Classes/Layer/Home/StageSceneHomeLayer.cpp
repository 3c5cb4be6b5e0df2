/*
 * Puts the hub together and routes its input. `init` builds the shared frame, the card, the pane,
 * the tabs and the notice bar, then opens the first tab. A touched tab goes through `setTabIndex`
 * to the pane and, if the pane accepts it, on to `updateTab`, which asks the matching tab for its
 * list. Other buttons reach their collaborator through `onButton`, and the tags that it does not
 * know go on to the hero panel.
 */
#include "Layer/Home/StageSceneHomeLayer.h"

#include "Base/Audio/OVAudio.h"
#include "Base/Config/OVConfig.h"
#include "DataManager/MinionManager.h"
#include "DataManager/UserData.h"
#include "Layer/Invitation/InvitationLayer.h"
#include "Layer/Shop/StageSceneShopLayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

using Tab = HomePane::Tab;

bool StageSceneHomeLayer::init() {
    engine::log("StageSceneHomeLayer::init()");
    if (!initWithName("home"))
        return false;
    MinionManager::sharedMinionManager()->lastDeathReason = DeathReason::None;

    addFrame({.firstPanelTag = Tag::Hero,
              .vehicleButtonNudge = {0, -1},
              .fightTags = {Tag::Fight, Tag::Hammer, Tag::PressedHammer, Tag::HammerCount, Tag::HammerTimer,
                            Tag::BuyHammer, Tag::DifficultyEasy}});
    panel().layout().addButton("shop", Tag::Shop);
    m_card = engine::create<FlipUserInfoNode>(*this, &panel());
    addChild(m_card);
    linkTouch(m_card);

    // The pane comes first, because the tabs are built with a reference to it, and all of them
    // must exist before `openFirstTab` starts a refresh.
    m_pane.emplace(*this);
    m_friends.emplace(*this, *m_pane);
    m_world.emplace(*this, *m_pane);
    m_challenges.emplace(*this, *m_pane);
    m_noticeBar.emplace(*this);

    openFirstTab();
    setInputEnabled(true);
    return true;
}

// A run that completed a challenge asks for the challenges, once.
void StageSceneHomeLayer::openFirstTab() {
    UserData& user = *UserData::sharedUserData();
    // The flag is false after a run that completed a challenge. Setting it back to true below
    // makes the next visit open the friends again.
    setTabIndex(static_cast<int>(user.getIsHomeLastRanking() ? Tab::Friends : Tab::Challenges));
    user.setIsHomeLastRanking(true);
}

void StageSceneHomeLayer::setTabIndex(int index) {
    // When the pane refuses the switch, nothing is refreshed. The refresh itself reads the current
    // tab from the pane, not `index`.
    if (m_pane->switchTo(Tab{index}))
        refreshSoon([this] { updateTab(); });
}

void StageSceneHomeLayer::updateTab() {
    switch (m_pane->getTab()) {
    case Tab::Friends: updateTab0WithoutReload(); break;
    case Tab::World: updateTab1WithoutReload(); break;
    case Tab::Challenges: updateTab2(); break;
    case Tab::None: break;
    }
}

void StageSceneHomeLayer::setLeftTouchEnabled(bool enabled) {
    // There is no list between `beginRefresh` and `addList`, and then there is nothing to switch.
    if (ScrollList* list = m_pane->getList())
        list->setTouchEnabled(enabled);
}

// Buttons that open a dialog or leave the page return `Input::Hold`, so that the page does not
// take touches meanwhile; the input comes back later, as in the callback that `fight` passes on.
// Tabs, refreshes and the card return `Input::Resume`.
Screen::Input StageSceneHomeLayer::onButton(int tag, engine::MenuItem* item) {
    // Both kinds of user object are read up front, but a case may use just the one that its button
    // carries: a row for friends and the card, a challenge for the buttons of the challenges.
    const ov::Record row = item->getUserObject<engine::Dictionary>();
    auto* challenge = item->getUserObject<ChallengeEntity>();
    switch (static_cast<Tag>(tag)) {
    case Tag::FriendsTab:
    case Tag::WorldTab:
    case Tag::ChallengesTab: setTabIndex(tag - static_cast<int>(Tag::FriendsTab)); return Input::Resume;
    case Tag::FriendsRefresh: updateTab0(true); return Input::Resume;
    case Tag::WorldRefresh: m_world->reload(); return Input::Resume;
    case Tag::SchoolRank: updateSchoolRankWithoutReload(); return Input::Resume;
    case Tag::FriendRow:
    case Tag::Card: updateFlipNode(row); return Input::Resume;
    case Tag::WearTitle: m_challenges->wearTitle(challenge->titleIndex); return Input::Resume;
    // -1 is no title; `titleOf` then falls back to its text for that.
    case Tag::RemoveTitle: m_challenges->wearTitle(-1); return Input::Resume;

    case Tag::RefuseGifts: m_friendActions.setGiftingAllowed(false, item); return Input::Hold;
    case Tag::AcceptGifts: m_friendActions.setGiftingAllowed(true, item); return Input::Hold;
    case Tag::SendHammer: m_friendActions.offerToSend(false, row); return Input::Hold;
    case Tag::Recall: m_friendActions.offerToSend(true, row); return Input::Hold;
    case Tag::ChallengeBonus: m_challenges->showBonus(); return Input::Hold;
    case Tag::CollectReward: m_challenges->collect(challenge); return Input::Hold;
    case Tag::ChallengeDetails: m_challenges->showDetails(challenge); return Input::Hold;
    case Tag::Invite: replaceWith(InvitationLayer::create()); return Input::Hold;
    case Tag::Shop: replaceWith(StageSceneShopLayer::create()); return Input::Hold;
    case Tag::Fight: fight(); return Input::Hold;
    default: return onPanelButton(tag);
    }
}

void StageSceneHomeLayer::keyBackClicked() {
    // While a dialog covers the hub, the key must not raise the question about leaving on top of
    // it.
    if (ov::OVLayerModal::covers(*this))
        return;
    setInputEnabled(false);
    ov::OVAudio::sharedAudio()->playDefaultEffect();
    askYesNo(
        ov::text("lang.StageSceneHomeLayer.keyBackClicked.confirm"), [] { engine::Director::instance().end(); },
        hideSpinner);
}

void StageSceneHomeLayer::onEnter() {
    StageScenePage::onEnter();
    engine::log("StageSceneHomeLayer::onEnter()");
}

void StageSceneHomeLayer::onExit() {
    StageScenePage::onExit();
    engine::log("StageSceneHomeLayer::onExit()");
}
