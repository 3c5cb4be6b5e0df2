#pragma once

#include "Scene/Run/RunSystem.h"

/// How fast the world scrolls, and the gravity that goes with it. The current speed normally equals the target, which
/// rises with the distance; a flight or a death sets a speed of its own, which then ramps back. The speed scale (the
/// target over the reference speed) stretches jumps, gaps and throws alike, so that a faster run still plays the same.
class RunSpeed : public RunSystem {
public:
    using RunSystem::RunSystem;

    /// The target speed at a distance, for a player with the given bonuses.
    static float speedAt(float metres, DifficultyMode mode, float paceKeeping, float vehicleSpeed);
    static float gravityAtScale(float scale);

    float getBGDefaultSpeed(float metres, DifficultyMode mode, bool riding) const;
    /// The same for this run as it is now.
    float getDefaultSpeedAt(float metres) const;

    float getCurrent() const { return m_state.current; }
    float getTarget() const { return m_state.target; }
    float getScale() const { return m_state.scale; }
    float getGravity() const { return m_state.gravity; }
    float getJumpSpeed() const;
    float getAcceleration() const { return m_state.acceleration; }

    void setTarget(float speed) { m_state.target = speed; }
    /// Both the target and the current speed.
    void jumpTo(float speed) { m_state.target = m_state.current = speed; }
    /// Play begins: the world starts to move.
    void start();

    /// Holds the speed for `stopTime`, then approaches the target with the acceleration.
    void setBGSpeedTemporally(float speed, float stopTime, float acceleration);
    void resetBGMoveStruct();

    void updateScale();
    /// Takes the target from the distance run.
    void updateTarget();

    /// One frame. Gives the distance by which the world scrolls in it.
    float advance(float dt);

    void reset() { m_state = {}; }

private:
    struct State {
        float target = 70;
        float current = 70;
        float scale = 1;
        float gravity = 1199.9999f;
        float acceleration = 0;
        float temporaryAcceleration = 0;
        float stopSeconds = 0;
    };

    void ramp(float dt);

    State m_state;
};
