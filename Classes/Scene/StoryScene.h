#pragma once

#include "Layer/Common/SceneScreen.h"

/// Tells the opening story once, before the first game, and then hands the player on.
class StoryScene : public SceneScreen {
public:
    static engine::Scene* scene() { return create()->inNewScene(); }
    static StoryScene* create() { return engine::createAndInit<StoryScene>(); }

    /// Where the story and the tutorial end: at home, or for a guest, who has none, at the title screen.
    static engine::Scene* sceneAfterIntroduction();

    bool init() { return initWithName("story"); }
    void onEnterTransitionDidFinish() override;

    void run();
};
