#pragma once

#include "Base/UI/OVLayerScene.h"
#include "Layer/Common/Screen.h"
#include "engine/scene/Scene.h"

/// A screen that is the root layer of a scene of its own.
class SceneScreen : public ov::OVLayerScene, public Screen {
public:
    SceneScreen() : Screen(static_cast<OVLayer&>(*this)) {}

    /// A new scene with this layer as its first child, for the Director.
    engine::Scene* inNewScene(engine::Tag tag = {}) {
        auto* scene = engine::Scene::create();
        scene->addChild(this, 0, tag);
        return scene;
    }
};
