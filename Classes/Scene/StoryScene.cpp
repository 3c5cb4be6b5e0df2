/*
 * Plays the opening story a moment after the transition ends and then fades to the tutorial or, if
 * that has been started before, to home or title.
 */
#include "Scene/StoryScene.h"

#include "DataManager/UserData.h"
#include "Layer/Launch/StoryLayer.h"
#include "Scene/HomeScene.h"
#include "Scene/Start/StartScene.h"
#include "Scene/Tutorial/TutorialScene.h"

namespace {

constexpr float kOpeningDelaySeconds = 0.1f;

} // namespace

engine::Scene* StoryScene::sceneAfterIntroduction() {
    return UserData::sharedUserData()->getIsGuestMode() ? StartScene::scene(false) : HomeScene::scene(false);
}

void StoryScene::onEnterTransitionDidFinish() {
    SceneScreen::onEnterTransitionDidFinish();
    runAfter(kOpeningDelaySeconds, [this] { run(); });
}

void StoryScene::run() {
    StoryLayer::create(StoryLayer::kOpeningStory)->show([] {
        // TutorialScene raises this count when it starts, so a tutorial that was broken off is not
        // shown again here.
        const bool isTaught = UserData::sharedUserData()->getStageTutorialPlayCount() > 0;
        fadeTo(isTaught ? sceneAfterIntroduction() : TutorialScene::scene());
    });
}
