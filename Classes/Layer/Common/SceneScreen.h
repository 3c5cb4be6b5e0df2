#pragma once

#include "Base/UI/OVLayerScene.h"
#include "Layer/Common/Screen.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

/// A screen that is the root layer of a scene of its own.
class SceneScreen : public ov::OVLayerScene, public Screen {
public:
    static constexpr float kFadeSeconds = 0.25f;

    SceneScreen() : Screen(static_cast<OVLayer&>(*this)) {}

    /// Replaces the running scene, through black.
    static void fadeTo(engine::Scene* scene, float seconds = kFadeSeconds) {
        engine::Director::instance().replaceScene(scene, seconds);
    }

    /// A new scene with this layer as its first child, for the Director.
    engine::Scene* inNewScene(engine::Tag tag = {}) {
        auto* scene = engine::Scene::create();
        scene->addChild(this, 0, tag);
        return scene;
    }
};
