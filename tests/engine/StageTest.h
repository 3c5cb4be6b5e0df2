/*
 * Runs the engine for a test and moves its time by hand. The constructor starts the host before it
 * sets the view and the scene; tests then add nodes, send touches and let frames pass. The
 * destructor stops the host and empties the diagnostics, so that nothing reaches the next test.
 */
#pragma once

#include "TemporaryFolder.h"
#include "engine/core/Diagnostics.h"
#include "engine/platform/Host.h"
#include "engine/scene/Director.h"

#include <gmock/gmock.h>

/// A running, empty scene in a 480x320 window, without drawing or sound.
class StageTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    StageTest() {
        engine::host::start({folder.path(), folder.path(), false, false});
        engine::host::resize({960, 640});
        // The surface is exactly twice the design size, so one design unit covers two pixels.
        director.getView().setDesignResolution({480, 320}, engine::FitPolicy::ShowAll);
        scene = engine::Scene::create();
        director.replaceScene(scene);
        engine::host::tick(0);
    }

    ~StageTest() override {
        engine::host::shutDown();
        engine::diagnostics::clear();
    }

    /// A new T in the scene.
    template <class T = engine::Node, class... Args>
    T* add(Args&&... args) {
        T* node = engine::create<T>(std::forward<Args>(args)...);
        scene->addChild(node);
        return node;
    }

    static void wait(float seconds) {
        // Time passes in whole frames, rounded: wait(0.1f) plays 6.
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames)
            engine::host::tick(kFrame);
    }

    void touch(engine::host::TouchPhase phase, engine::Point point, int finger = 0) {
        engine::host::touch(phase, finger, director.getView().designToSurface(point));
    }

    void tap(engine::Point point) {
        touch(engine::host::TouchPhase::Began, point);
        touch(engine::host::TouchPhase::Ended, point);
    }

    // As a member it exists before the constructor's body hands its path to the host, and it goes
    // only after the destructor's body has shut the host down.
    TemporaryFolder folder;
    engine::Director& director = engine::Director::instance();
    engine::Scene* scene = nullptr;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return arg.distanceTo(engine::Point(x, y)) < 0.01f;
}
