/*
 * Leads from the start screen into the game as a chain of steps, each of which starts the next
 * from a callback or a short timer. The signed-in chain checks the version, logs in to the
 * platform and then the server, redelivers purchases, and goes through events, signing, gift and
 * last rank before it fades to the story or home. Failures on the way bring back the buttons,
 * mostly after an alert. The guest chain uses none of the network steps. Pending events and gifts
 * live in the user data and are cleared when taken, so they are shown once.
 */
#include "Scene/Start/LaunchSequence.h"

#include "Base/Account/OVAccount.h"
#include "Base/Audio/OVAudio.h"
#include "Base/Config/OVConfig.h"
#include "Base/Network/OVNetwork.h"
#include "Base/Util/Device.h"
#include "DataManager/MinionManager.h"
#include "DataManager/SharedData.h"
#include "DataManager/StatisticsManager.h"
#include "Layer/Common/ImageAlertLayer.h"
#include "Layer/Launch/EventLayer.h"
#include "Layer/Launch/LastrankLayer.h"
#include "Layer/Launch/SigningLayer.h"
#include "Scene/HomeScene.h"
#include "Scene/Run/RunnersScene.h"
#include "Scene/Start/PurchaseRedelivery.h"
#include "Scene/Start/StartScene.h"
#include "Scene/StoryScene.h"
#include "Stage/StageLogic.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace {

constexpr float kStepSeconds = 0.05f;
constexpr float kRetrySeconds = 0.1f;
constexpr float kGuestSeconds = 0.1f;
constexpr int kMaxRetries = 10;

ov::OVNetwork& network() {
    return *ov::OVNetwork::sharedNetwork();
}

bool isStoryUnseen() {
    return userData().getStoryPlayCount() <= 0;
}

void prepareMapAndCast() {
    StageLogic::sharedStageLogic()->resetMapIndex(-1);
    MinionManager* minions = MinionManager::sharedMinionManager();
    minions->setPlayer();
    minions->setPrince(true);
    minions->setRealBoss();
}

/// The name of a daily gift's text and icon; empty for a kind that has none.
std::string_view nameOf(GiftType type) {
    switch (type) {
    case GiftType::Hammer: return "hammer";
    case GiftType::Gold: return "gold";
    case GiftType::Gem: return "gem";
    default: return {};
    }
}

/// Only a saved account that was set aside can never open again; for a refused one, trying again may help. Either way
/// signing up makes a new account: the player chooses. No account is made where the device has no room to keep it.
const char* loginFailureText(ov::LoginFailure failure) {
    // No answer shares the general disconnect text with any value outside the list.
    switch (failure) {
    case ov::LoginFailure::NoAnswer: break;
    case ov::LoginFailure::Refused: return "lang.StartScene.checkVersionAndLoginProcess.loginRefused";
    case ov::LoginFailure::SetAside: return "lang.StartScene.checkVersionAndLoginProcess.loginSetAside";
    case ov::LoginFailure::NoRoom: return "lang.StartScene.checkVersionAndLoginProcess.loginNoRoom";
    }
    return "message.disconnect";
}

} // namespace

void LaunchSequence::checkVersionAndLoginProcess() {
    userData().setIsGuestMode(false);
    showStatus("checkVersionAndLoginProcess.checkVersion");
    // The answer may arrive after the scene has gone, so the callback carries its own copy of this
    // handle and asks it before it touches `m_scene`.
    const ov::Requester scene(&m_scene);
    network().checkVersion(scene, [this, scene](ov::VersionStatus status, const std::string& url) {
        if (!scene.isLive())
            return;
        switch (status) {
        case ov::VersionStatus::Ok: platformLoginProcess(); break;
        case ov::VersionStatus::Maintenance: m_scene.showButtons(); break;
        case ov::VersionStatus::NoConnection:
            stopWithAlert(ov::text("lang.StartScene.checkVersionAndLoginProcess.checkVersionOffline"));
            break;
        case ov::VersionStatus::Outdated:
            // The address is copied into the closure, because the reference belongs to a callback
            // that has returned by the time the player closes the alert.
            showAlert(ov::text("lang.StartScene.checkVersionAndLoginProcess.checkVersionNewBinary"), [this, url] {
                ov::openURL(url);
                m_scene.showButtons();
            });
            break;
        }
    });
}

void LaunchSequence::platformLoginProcess() {
    showStatus("checkVersionAndLoginProcess.login");
    m_scene.setIsInLoginProcess(true);
    ov::OVAccount::sharedAccount()->login(&m_scene, [this](const engine::Dictionary* user) {
        // Cleared before the result is looked at, so that neither outcome leaves the scene marked
        // as logging in.
        m_scene.setIsInLoginProcess(false);
        if (user)
            serverLoginProcess();
        else
            stopWithAlert(ov::text(loginFailureText(ov::OVAccount::sharedAccount()->getLoginFailure())));
    });
}

void LaunchSequence::serverLoginProcess() {
    m_scene.setTouchEnabled(false);
    showStatus("serverLoginProcess.connect");
    network().connect(&m_scene, [this](bool ok, const std::string& message) {
        if (!ok) {
            retryServerLogin(message);
            return;
        }
        // Runs only once the connection stands; a failed one has already left through the retry.
        StatisticsManager::sharedStatisticsManager()->reload();
        showStatus("serverLoginProcess.loadData");
        next(&LaunchSequence::initGameResource);
    });
}

void LaunchSequence::retryServerLogin(std::string failure) {
    // Counting from zero, failures 1 to 10 each schedule another try and the 11th raises the
    // alert, which makes 11 attempts in all.
    if (++m_failedConnections <= kMaxRetries) {
        after(kRetrySeconds, &LaunchSequence::serverLoginProcess);
        return;
    }
    // Gives the next attempt from the buttons its full number of retries again.
    m_failedConnections = 0;
    // What went wrong is for the log; the player is only told that it did.
    std::ranges::replace(failure, '\n', ' ');
    engine::log(engine::LogLevel::Error, "StartScene", "%s", failure.c_str());
    showAlert(ov::text("lang.StartScene.serverLoginProcess.connectFail"), [this] {
        ov::OVAudio::sharedAudio()->playDefaultEffect();
        m_scene.showButtons();
    });
}

void LaunchSequence::initGameResource() {
    prepareMapAndCast();
    showStatus("initGameResource.checkData");
    next(&LaunchSequence::checkEventAndPurchases);
}

void LaunchSequence::checkEventAndPurchases() {
    // Only an unreachable result stops the launch. The other outcomes lead to the event step, at
    // once when nothing was pending and otherwise after the usual pause.
    redeliverPurchases(&m_scene, [this](Redelivery outcome) {
        if (outcome == Redelivery::Unreachable) {
            stopWithAlert(ov::text("lang.StartScene.checkEventAndPurchases.connectFail"));
            return;
        }
        showStatus("checkEventAndPurchases.checkEventAndDailyGift");
        if (outcome == Redelivery::NothingPending)
            showEventLayer();
        else
            next(&LaunchSequence::showEventLayer);
    });
}

void LaunchSequence::showEventLayer() {
    showStatus("showEventLayer.start");
    const std::string eventUrl = userData().getEventUrl();
    if (eventUrl.empty()) {
        // Without an event the chain goes straight to the gift, so the signing step is reached
        // only through a closed event layer.
        checkDailyGift();
        return;
    }
    const std::string linkUrl = userData().getLinkUrl();
    // Both addresses were copied above, so clearing them here leaves the layer its values and
    // keeps a later launch from showing the same event.
    userData().setEventUrl("");
    userData().setLinkUrl("");
    engine::log("eventUrl: %s", eventUrl.c_str());
    engine::log("linkUrl: %s", linkUrl.c_str());
    EventLayer::create(true, eventUrl, linkUrl)->show([this] { next(&LaunchSequence::checkSigning); });
}

void LaunchSequence::checkSigning() {
    // A player who has signed goes on to the gift without seeing the layer. For the others, the
    // step after the layer first checks that the session survived.
    network().getSigning(&m_scene, [this](int day, bool isSigned) {
        if (isSigned) {
            next(&LaunchSequence::checkDailyGift);
            return;
        }
        hideSpinner();
        SigningLayer::create(day)->show([this] { next(&LaunchSequence::afterSigning); });
    });
}

// A failed sign-in ends the session, and with the player's data gone there is no home to go to.
void LaunchSequence::afterSigning() {
    if (network().isConnected())
        checkDailyGift();
    else
        m_scene.showButtons();
}

void LaunchSequence::checkDailyGift() {
    const ov::Record gift = userData().getDailyGift();
    if (!gift) {
        checkLastRankAndFinish();
        return;
    }
    // Cleared before the alert is shown, so that passing here again does not announce the same
    // gift.
    userData().setDailyGift(GiftType::None, 0);
    // Shared by both alerts, so that a gift of a kind without a name does not break the chain.
    const auto goOn = [this] { next(&LaunchSequence::checkLastRankAndFinish); };
    const std::string_view name = nameOf(GiftType{gift.integer("dailyGiftType")});
    if (name.empty()) {
        ImageAlertLayer::create(AlertType::Ok, "")->show(goOn);
        return;
    }
    const std::string key = fmt::format("lang.StartScene.checkDailyGift.{}", name);
    showIconAlert(name, ov::text(key, gift.integer("dailyGiftAmount")), goOn);
}

void LaunchSequence::checkLastRankAndFinish() {
    // An unseen story comes before the ranking, which is then neither fetched nor confirmed on
    // this launch.
    if (isStoryUnseen()) {
        SceneScreen::fadeTo(StoryScene::scene());
    } else if (engine::Array* rows = network().getLastrank()) {
        hideSpinner();
        LastrankLayer::create(rows)->show([] {
            // The week is confirmed only when the player closes the ranking, so leaving earlier
            // does not confirm it.
            network().confirmWeek();
            SceneScreen::fadeTo(HomeScene::scene(false));
        });
    } else {
        SceneScreen::fadeTo(HomeScene::scene(false));
    }
}

void LaunchSequence::runAsGuestStep1() {
    userData().setIsGuestMode(true);
    showStatus("runAsGuestStep1.loadData");
    after(kGuestSeconds, &LaunchSequence::runAsGuestStep2);
}

void LaunchSequence::runAsGuestStep2() {
    prepareMapAndCast();
    // A guest who has seen the story goes straight into a run, where a signed-in player would go
    // home.
    SceneScreen::fadeTo(isStoryUnseen() ? StoryScene::scene() : RunnersScene::scene());
}

void LaunchSequence::showStatus(std::string_view name) {
    m_scene.showStatus(ov::text(fmt::format("lang.StartScene.{}", name)));
}

void LaunchSequence::stopWithAlert(std::string_view message) {
    showAlert(message, [this] { m_scene.showButtons(); });
}

// The timer is set through the scene, and the step is a member function pointer, which is why it
// has to be called on `this`.
void LaunchSequence::after(float seconds, Step step) {
    m_scene.runAfter(seconds, [this, step] { (this->*step)(); });
}

// Because of the pause, the current callback returns before the next step begins, instead of the
// steps nesting inside each other.
void LaunchSequence::next(Step step) {
    after(kStepSeconds, step);
}
