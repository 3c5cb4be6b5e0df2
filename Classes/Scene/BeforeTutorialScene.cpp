#include "Scene/BeforeTutorialScene.h"

#include "Scene/StoryScene.h"

namespace {

constexpr float kTutorialFadeSeconds = 0.5f;

} // namespace

void BeforeTutorialScene::onEnterTransitionDidFinish() {
    SceneScreen::onEnterTransitionDidFinish();
    fadeTo(StoryScene::sceneAfterIntroduction(), kTutorialFadeSeconds);
}
