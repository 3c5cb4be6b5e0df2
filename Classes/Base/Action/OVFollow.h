#pragma once

#include "engine/actions/Follow.h"

namespace ov {

/// The run's camera. It keeps the followed node 63.5 % up the screen and at the "view rate", a fraction of the visible
/// width, across it. The view rate, the zoom and the world's left and right edges can each change smoothly.
class OVFollow : public engine::Follow {
public:
    OVFollow(engine::Node* followed, engine::Rect boundary, float viewRate);

    static OVFollow* create(engine::Node* followed, engine::Rect boundary, float viewRate) {
        return engine::create<OVFollow>(followed, boundary, viewRate);
    }
    /// Without boundaries.
    static OVFollow* create(engine::Node* followed, float viewRate) { return create(followed, {}, viewRate); }

    void changeViewRate(float rate, float seconds) { m_viewRate.changeOver(rate, seconds); }
    void changeViewRateWithConstantSpeed(float rate, float ratePerSecond);
    /// The camera only makes room for the zoom; scaling the target is the caller's business.
    void changeZoomValue(float zoom, float seconds) { m_inverseZoom.changeOver(1 / zoom, seconds); }

    void changeLeftBoundary(float x) { m_worldLeft.jumpTo(x); }
    /// Moves the world's edges. One that is holding the camera back gives way at `speed` over `seconds`, so that the
    /// picture does not jump.
    void changeBoundary(float left, float right, float seconds, float speed);

    float getViewRate() const { return m_viewRate.value; }
    float getZoom() const { return 1 / m_inverseZoom.value; }

    Action* clone() const override { return engine::create<OVFollow>(*this); }
    void step(float dt) override;

private:
    /// A value that travels at a constant speed to a waypoint, and there takes its final value.
    struct Glide {
        float value = 0;
        float speed = 0;
        float waypoint = 0;
        float finalValue = 0;

        void changeOver(float target, float seconds);
        void start(float toWaypoint, float toFinalValue, float seconds);
        void jumpTo(float target) { *this = {target}; }
        void advance(float dt);
    };

    float visibleWidth() const { return m_screenSize.width * m_inverseZoom.value; }
    void frameView();

    Glide m_viewRate;
    Glide m_inverseZoom{1};
    Glide m_worldLeft;
    Glide m_worldRight;
};

} // namespace ov
