#pragma once

#include "Scene/Logo/OpeningScene.h"

/// The publisher's logo, for a build that shows it ahead of the maker's. This build does not.
class MirobelLogoScene : public OpeningScene {
public:
    static MirobelLogoScene* create() { return engine::createAndInit<MirobelLogoScene>(); }

    bool init() { return initWithName("mirobelLogo"); }
    void onEnterTransitionDidFinish() override;
};
