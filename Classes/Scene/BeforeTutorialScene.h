#pragma once

#include "Layer/Common/SceneScreen.h"

/// An empty scene on the way to a replay of the tutorial, so that the home scene is gone before the run is built.
class BeforeTutorialScene : public SceneScreen {
public:
    static BeforeTutorialScene* create() { return engine::createAndInit<BeforeTutorialScene>(); }

    bool init() { return initWithName("beforeTutorial"); }
    void onEnterTransitionDidFinish() override;
};
