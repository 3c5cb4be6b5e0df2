#pragma once

#include "Base/UI/OVLayerScene.h"
#include "engine/scene/Scene.h"

/// The layer that plays one endless run, from the intro to the result dialog.
class RunnersScene : public ov::OVLayerScene {
public:
    /// Its tag among the children of its scene.
    static constexpr int kTag = 1;

    /// A whole run on the stage model's current map, ready to be entered.
    static engine::Scene* scene();
    static RunnersScene* create() { return engine::createAndInit<RunnersScene>(); }

    bool init() { return initWithName("stage"); }
};
