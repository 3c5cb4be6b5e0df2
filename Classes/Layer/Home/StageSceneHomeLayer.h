#pragma once

#include "Layer/Home/StageScenePage.h"

/// The home hub, the page that the home scene shows between runs.
class StageSceneHomeLayer : public StageScenePage {
public:
    static StageSceneHomeLayer* create() { return engine::createAndInit<StageSceneHomeLayer>(); }
    bool init() { return initWithName("home"); }
    void updateMailMessageNumber(bool /*reload*/) {}

private:
    void onPlayerChanged() override {}
};
