/*
 * Prepares its pictures, shows the logo and fades to the company logo, borrowing that scene's
 * timings so that both logos keep the same pace.
 */
#include "Scene/Logo/MirobelLogoScene.h"

#include "Scene/Logo/CompanyLogoScene.h"

void MirobelLogoScene::onEnterTransitionDidFinish() {
    OpeningScene::onEnterTransitionDidFinish();
    preparePictures("mirobel/logo/scene", [this] {
        loadBackground();
        loadMusic();
        runAfter(CompanyLogoScene::kShowSeconds,
                 [] { fadeTo(CompanyLogoScene::create()->inNewScene(), CompanyLogoScene::kLogoFadeSeconds); });
    });
}
