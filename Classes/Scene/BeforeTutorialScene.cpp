/*
 * Fades on to the tutorial over half a second, once its own entry has finished.
 */
#include "Scene/BeforeTutorialScene.h"

#include "Scene/Tutorial/TutorialScene.h"

namespace {

constexpr float kTutorialFadeSeconds = 0.5f;

} // namespace

void BeforeTutorialScene::onEnterTransitionDidFinish() {
    SceneScreen::onEnterTransitionDidFinish();
    fadeTo(TutorialScene::scene(), kTutorialFadeSeconds);
}
