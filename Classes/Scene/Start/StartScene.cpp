/*
 * Brings the title screen up in stages, each starting the next through a callback or a direct
 * call: pictures, then the elements in init2, then half-size images if they are needed, then the
 * managers in init3. At the end either m_sequence takes over for an automatic login or the buttons
 * appear. The login group and the status group are tagged nodes that showButtons and showStatus
 * switch between. The spinner belongs to the status group but is a shared object.
 */
#include "Scene/Start/StartScene.h"

#include "Base/Account/OVAccount.h"
#include "Base/App/Version.h"
#include "Base/Audio/OVAudio.h"
#include "Base/Config/OVConfig.h"
#include "Base/Device/OVAssetsManager.h"
#include "Base/Device/OVSpinner.h"
#include "Base/Network/OVNetwork.h"
#include "Base/UI/Boxes.h"
#include "Base/UI/OVLayerModal.h"
#include "DataManager/InGameItemManager.h"
#include "DataManager/MinionManager.h"
#include "DataManager/RankingManager.h"
#include "DataManager/StatisticsManager.h"
#include "DataManager/UserData.h"
#include "Layer/Common/LoadingLayer.h"
#include "Scene/HomeScene.h"
#include "Scene/Run/RunnersScene.h"
#include "engine/scene/Director.h"

namespace {

/// Long enough for the status line to be drawn before the work that it announces.
constexpr float kDrawSeconds = 0.001f;

/// The account's picture shows two tiles, and an invisible button lies on each.
constexpr engine::Size kAccountButtonSize{60, 80};
// Measured from the account picture's position. The two buttons lie 80 apart (60 and -20), which
// at a width of 60 leaves a gap of 20 between them.
constexpr float kLogInOffsetX = 60;
constexpr float kSignUpOffsetX = -20;

constexpr TextStyle kStatusStyle{Font::Default, 12, {59, 35, 64}};
constexpr TextStyle kVersionStyle{Font::Default, 16, engine::kWhite};

// Tags without a node are skipped. This matters on entry, when the status line is asked for before
// addElements has created it and just the spinner can be shown.
void setVisibleChildren(const engine::Node& parent, std::initializer_list<StartScene::Tag> tags, bool visible) {
    for (const StartScene::Tag tag : tags)
        if (engine::Node* child = parent.getChildByTag(tag))
            child->setVisible(visible);
}

} // namespace

void StartScene::moveToHere(bool autoLogin) {
    // The account's data is dropped whichever scene is running; the condition below decides just
    // about the change of scene.
    UserData::sharedUserData()->reset(false);
    ov::OVNetwork::sharedNetwork()->removeCachedData();
    RankingManager::sharedRankingManager()->reset();

    engine::Director& director = engine::Director::instance();
    // May be null, hence the test before its children are searched.
    const engine::Scene* running = director.getRunningScene();
    if (HomeScene::running() || (running && running->getChildByTag<RunnersScene>(RunnersScene::kTag)))
        director.replaceScene(scene(autoLogin));
}

bool StartScene::init(bool autoLogin) {
    m_autoLogin = autoLogin;
    if (!initWithName("start"))
        return false;
    LoadingLayer::sharedLoadingLayer()->hide();
    setKeypadEnabled(true);
    loadMusic();
    return true;
}

void StartScene::onEnterTransitionDidFinish() {
    OpeningScene::onEnterTransitionDidFinish();
    // Set back to true in onExit, since the spinner outlives this scene.
    ov::OVSpinner::sharedSpinner()->setBackgroundVisibleWhenVisible(false);
    setVisibleOfMessage(true);
    preparePictures("start/scene", [this] { init2(); });
}

void StartScene::onExit() {
    hideSpinner();
    ov::OVSpinner::sharedSpinner()->setBackgroundVisibleWhenVisible(true);
    OpeningScene::onExit();
}

void StartScene::init2() {
    loadBackground();
    addElements();
    if (ov::OVAssetsManager::sharedAssetsManager()->isPrepareHalkfSizePngsNeeded())
        prepareLowResources();
    else
        loadResources();
}

void StartScene::addElements() {
    addSprite("logo");
    addLabel("version", fmt::format("ver. {}", app::binaryVersion), kVersionStyle);

    addSprite("login.background", {.tag = Tag::LoginPanel});
    addSprite("login.withAccount", {.tag = Tag::AccountPicture});
    addAccountButton(Tag::LogIn, kLogInOffsetX);
    addAccountButton(Tag::SignUp, kSignUpOffsetX);
    addButton("login.asGuest", Tag::Guest);

    addSprite("message.background", {.tag = Tag::StatusPanel});
    addLabel("message.text", "", kStatusStyle, {.tag = Tag::StatusText});
}

void StartScene::addAccountButton(Tag tag, float offsetX) {
    engine::MenuItem* button = ov::nodeutil::getBoxMenuItemSprite(
        kAccountButtonSize.width, kAccountButtonSize.height, engine::kBlack, 0, "", engine::kBlack, 0,
        [this](engine::MenuItem* item) { onMenuItemTouch(item); });
    button->setPosition(positionOf("login.withAccount") + engine::Point(offsetX, 0));
    getMenu()->addChild(button, 0, tag);
}

void StartScene::prepareLowResources() {
    UserData* userData = UserData::sharedUserData();
    showStatus(ov::text("lang.StartScene.init2.checkResource"));
    ov::OVAssetsManager::sharedAssetsManager()->prepareHalfSizePngs(
        std::nullopt, userData->getIsInProgressVersionUp(),
        [this, scene = ov::Requester(this)](int done, int total) {
            // The work can report after the scene has gone, so the scene is touched only while the
            // Requester is live.
            if (scene.isLive())
                showStatus(ov::text("lang.StartScene.init2.prepareLowResource", done, total));
        },
        [this, userData, scene = ov::Requester(this)] {
            // Recorded even if the scene has gone, since the work is finished and userData does
            // not belong to the scene. Until this point the stored flag keeps its value, so an
            // interrupted preparation is not recorded as done.
            userData->setIsInProgressVersionUp(false);
            userData->setVersion(app::binaryVersion);
            userData->flush();
            if (scene.isLive())
                loadResources();
        });
}

void StartScene::loadResources() {
    showStatus(ov::text("lang.StartScene.init2.loadResource"));
    runAfter(kDrawSeconds, [this] { init3(); });
}

void StartScene::init3() {
    StatisticsManager::sharedStatisticsManager();
    InGameItemManager::sharedInGameItemManager();
    MinionManager* minions = MinionManager::sharedMinionManager();
    minions->init1();
    minions->init2();
    minions->init3();
    minions->init4();
    minions->init5();

    // Both are needed: a remembered account does not log in by itself when the scene was made with
    // autoLogin false, as after a guest's tutorial.
    if (m_autoLogin && ov::OVAccount::sharedAccount()->isLoggedIn()) {
        // showButtons turns touch on again.
        setTouchEnabled(false);
        m_sequence.checkVersionAndLoginProcess();
    } else {
        showButtons();
    }
}

void StartScene::onMenuItemTouch(engine::MenuItem* item) {
    ov::OVAudio::sharedAudio()->playDefaultEffect();
    switch (static_cast<Tag>(item->getTag())) {
    case Tag::LogIn: m_sequence.checkVersionAndLoginProcess(); break;
    case Tag::SignUp: ov::OVSkarde::sharedSkarde()->reg(); break;
    case Tag::Guest:
        setTouchEnabled(false);
        m_sequence.runAsGuestStep1();
        break;
    default: break;
    }
}

void StartScene::keyBackClicked() {
    // An open modal layer keeps the back key from asking to quit underneath it.
    if (ov::OVLayerModal::covers(*this))
        return;
    ov::OVAudio::sharedAudio()->playDefaultEffect();
    askYesNo(ov::text("lang.StartScene.keyBackClicked.message"), [] { engine::Director::instance().end(); });
}

void StartScene::setVisibleOfLogin(bool visible) {
    // The panel and the picture are children of the scene, but the three buttons hang in the menu,
    // so each parent is searched for its own.
    setVisibleChildren(*this, {Tag::LoginPanel, Tag::AccountPicture}, visible);
    setVisibleChildren(*getMenu(), {Tag::LogIn, Tag::SignUp, Tag::Guest}, visible);
}

void StartScene::setVisibleOfMessage(bool visible) {
    setVisibleChildren(*this, {Tag::StatusPanel, Tag::StatusText}, visible);
    ov::OVSpinner::sharedSpinner()->setPosition(positionOf("message.loading"));
    ov::OVSpinner::sharedSpinner()->setVisible(visible);
}

void StartScene::setStringOfMessage(std::string_view text) {
    if (auto* label = getChildByTag<engine::Label>(Tag::StatusText))
        label->setString(text);
}

void StartScene::showButtons() {
    setVisibleOfLogin(true);
    setVisibleOfMessage(false);
    setTouchEnabled(true);
}

void StartScene::showStatus(std::string_view text) {
    setVisibleOfLogin(false);
    // Progress reports come here again and again; once the panel is visible, a step such as 3 of
    // 10 changes the text and leaves the spinner alone.
    if (!isVisibleOfMessage())
        setVisibleOfMessage(true);
    setStringOfMessage(text);
}

bool StartScene::isVisibleChild(Tag tag) const {
    const engine::Node* child = getChildByTag(tag);
    return child && child->isVisible();
}
