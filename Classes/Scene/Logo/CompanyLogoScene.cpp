/*
 * Waits for its pictures, shows the logo, and goes on to the start scene after a short pause. On
 * an unsupported device the pause begins only when the player has accepted the warning; declining
 * ends the program.
 */
#include "Scene/Logo/CompanyLogoScene.h"

#include "Base/Config/OVConfig.h"
#include "Base/Util/Device.h"
#include "DataManager/UserData.h"
#include "Scene/Start/StartScene.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kWarningDelaySeconds = 0.1f;

} // namespace

void CompanyLogoScene::onEnterTransitionDidFinish() {
    OpeningScene::onEnterTransitionDidFinish();
    preparePictures("company/logo/scene", [this] { showLogo(); });
}

bool CompanyLogoScene::isDeviceSupported() const {
    return ov::isDeviceSupported();
}

void CompanyLogoScene::showLogo() {
    loadBackground();
    loadMusic();
    // An acceptance stored earlier counts like a supported device, so the question is not asked
    // again.
    if (isDeviceSupported() || UserData::sharedUserData()->isWarnConcent())
        leaveSoon();
    else
        runAfter(kWarningDelaySeconds, [this] { warnNotSupported(); });
}

void CompanyLogoScene::warnNotSupported() {
    askYesNo(
        ov::text("lang.CompanyLogoScene.warnNotSupported.message"),
        [this] {
            UserData::sharedUserData()->setWarnConcentTrue();
            // Written out at once, so the answer does not depend on a later save.
            UserData::sharedUserData()->flush();
            leaveSoon();
        },
        [] { engine::Director::instance().end(); });
}

void CompanyLogoScene::leaveSoon() {
    runAfter(kShowSeconds, [] { fadeTo(StartScene::scene(true), kLogoFadeSeconds); });
}
