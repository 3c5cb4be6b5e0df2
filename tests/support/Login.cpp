/*
 * Takes the game from its launch to the home scene by answering what comes up. logIn() waits for
 * the home, a login offer or news, deals with it and waits again, until the home is reached or a
 * step fails.
 */
#include "support/Login.h"

#include "DataManager/UserData.h"
#include "Layer/Launch/SigningLayer.h"
#include "Scene/HomeScene.h"
#include "Scene/Start/StartScene.h"
#include "support/SceneQuery.h"

namespace support {
namespace {

/// Enough for the low resolution mode to halve every picture first.
constexpr float kPatienceSeconds = 600;

// While a scene change is under way, the home does not count yet.
bool isHome() {
    return HomeScene::running() && !engine::Director::instance().isChangingScene();
}

bool offersLogin() {
    const auto* start = dynamic_cast<StartScene*>(findOnTop("StartScene"));
    return start && start->isVisibleOfLogin();
}

bool showsNews() {
    return !HomeScene::running() && findOnTop("OVLayerModal");
}

} // namespace

void skipIntroduction() {
    UserData* userData = UserData::sharedUserData();
    // A higher count is kept: 0 becomes 1, and 5 stays 5.
    userData->setStoryPlayCount(std::max(1, userData->getStoryPlayCount()));
    userData->setStageTutorialPlayCount(std::max(1, userData->getStageTutorialPlayCount()));
}

bool logIn(Harness& game) {
    skipIntroduction();
    if (server::TestHooks* server = game.getServerHooks())
        server->setGreetings(false);
    if (!findVisible("OpeningScene"))
        engine::Director::instance().replaceScene(StartScene::scene(true));
    game.step();

    // Set by the first press of the login button, so that a second offer ends the loop as a
    // failure instead of being pressed again.
    bool hasPressed = false;
    while (game.waitUntil([] { return isHome() || offersLogin() || showsNews(); }, kPatienceSeconds)) {
        if (isHome())
            return game.settle();
        if (findOnTop("SigningLayer")) {
            if (game.press("SigningLayer", SigningLayer::kSignInTag) || !game.settle())
                break;
        } else if (showsNews()) {
            game.back();
        } else if (std::exchange(hasPressed, true) ||
                   game.press("StartScene", static_cast<int>(StartScene::Tag::LogIn))) {
            break;
        }
    }
    return false;
}

} // namespace support
