#include "GameApplication.h"

#include "Android/OVJniCallbackArg.h"
#include "Base/Audio/OVAudio.h"
#include "Base/Device/Display.h"
#include "Base/Network/OVNetwork.h"
#include "Base/Util/Device.h"
#include "DataManager/UserData.h"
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

    director.replaceScene(engine::Scene::create());
    ov::OVNetwork::sharedNetwork()->open();
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    UserData::sharedUserData()->flush();

    engine::Director& director = engine::Director::instance();
    director.stopAnimation();
    director.pause();
    engine::Audio::instance().pauseMusic();
    engine::Audio::instance().stopAllEffects();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director& director = engine::Director::instance();
    director.resume();
    director.startAnimation();
    applyVolumes();
    engine::Audio::instance().resumeMusic();

    if (director.getRunningScene())
        engine::log("wileenterforeground");
    ov::cancelAllLocalNotifications();
}
