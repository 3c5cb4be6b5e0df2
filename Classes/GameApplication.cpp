/*
 * Prepares display, sound and network at launch, then quiets and revives the game as it leaves the
 * screen and returns. The stored user data supplies the resolution choice and the volumes, so it
 * is read before the first scene is made. The background and foreground handlers mirror each
 * other: one pauses the director and the music and tells a run in progress, the other undoes this.
 */
#include "GameApplication.h"

#include "Android/OVJniCallbackArg.h"
#include "Base/Audio/OVAudio.h"
#include "Base/Device/Display.h"
#include "Base/Network/OVNetwork.h"
#include "Base/Util/Device.h"
#include "DataManager/UserData.h"
#include "Layer/Launch/EventLayer.h"
#include "Scene/Logo/CompanyLogoScene.h"
#include "Scene/Run/RunnersScene.h"
#include "Scene/Start/StartScene.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"

#include <cstdlib>

namespace {

void applyVolumes() {
    UserData* userData = UserData::sharedUserData();
    ov::OVAudio::sharedAudio()->setMusicVolume(userData->musicVolume());
    ov::OVAudio::sharedAudio()->setEffectVolume(userData->effectVolume());
}

} // namespace

bool GameApplication::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::instance();
    Display::choose(director.getView().getFrameSize(), UserData::sharedUserData()->getIsResolutionHigh(),
                    getTargetPlatform(), engine::Files::instance().getWritablePath())
        .apply();
    srand48(engine::clock::seconds());
    applyVolumes();
    ov::OVJniCallbackArg::startHandOver();

    // Both hooks are in place before the network opens below, so a maintenance notice already has
    // a page to appear in.
    setReturnToStart([] { StartScene::moveToHere(false); });
    ov::OVNetwork::setMaintenancePageOpener([](const std::string& url, std::function<void()> closed) {
        EventLayer::create(true, url, "")->show(std::move(closed));
    });

    director.replaceScene(CompanyLogoScene::create()->inNewScene());
    ov::OVNetwork::sharedNetwork()->open();
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    // Saved before anything else, because the system may end a background process without calling
    // the game again.
    UserData::sharedUserData()->flush();

    engine::Director& director = engine::Director::instance();
    director.stopAnimation();
    director.pause();
    engine::Audio::instance().pauseMusic();
    engine::Audio::instance().stopAllEffects();
    if (RunnersScene* run = RunnersScene::running())
        run->enterBackground();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director& director = engine::Director::instance();
    director.stopAnimation();
    director.resume();
    director.startAnimation();
    // Set again before the music resumes, so that it comes back at the stored volume.
    applyVolumes();
    engine::Audio::instance().resumeMusic();

    // Each lookup may find nothing: no scene yet, a scene without a StartScene child, or no run in
    // progress. Those steps are then skipped, but the notifications are cancelled regardless.
    if (const engine::Scene* scene = director.getRunningScene()) {
        // A login that was left open in the background may never answer.
        if (auto* start = scene->getChildByTag<StartScene>(StartScene::kTag); start && start->getIsInLoginProcess())
            start->showButtons();
        if (RunnersScene* run = RunnersScene::running())
            run->enterForeground();
        engine::log("wileenterforeground");
    }
    ov::cancelAllLocalNotifications();
}
