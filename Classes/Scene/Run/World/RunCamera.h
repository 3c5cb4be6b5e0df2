#pragma once

#include "Base/Action/OVFollow.h"
#include "Scene/Run/RunSystem.h"

/// What the player sees of the world: the run layer follows her jumps, slowly zooms out as the run goes on, pulls back
/// for a moment at a high jump, and shakes at a heavy blow. Far layers of the backdrop zoom less than near ones.
class RunCamera : public RunSystem {
public:
    using RunSystem::RunSystem;

    void followPlayer();

    /// A flying player moves towards the middle of the screen, and afterwards back.
    void beginFlight();
    void endFlight();
    /// Where on the screen she flies.
    static float flightX();
    void movePlayerOnScreen(float dt, bool flying);

    void zoomOutForSpeed(float dt);
    void zoom();
    /// Ignored while a shake runs.
    void shake(int times);

    void reset();

private:
    struct State {
        float baseZoom = 1; ///< Sinks steadily; `zoom` follows it whenever that would not disturb a jump.
        float zoom = 1;
        float screenSpeed = 0;
        int shakeStepsLeft = 0;
        float shakeOffset = 0;
    };

    /// Calls `visit(layer, scaleOf)` for the run layer and each depth layer; `scaleOf` gives its scale at a zoom.
    template <class Visit>
    void forEachZoomingLayer(Visit visit);
    void shakeStep();

    State m_state;
    engine::Ref<ov::OVFollow> m_follow;
};
