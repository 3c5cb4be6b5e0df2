/*
 * Moves and scales the run layer through a follow action, and scales the depth layers along with
 * it by their shares. Speed zoom, jump kick and shake share one state and can overlap, so the
 * zooms replace each other by action tag, while a shake simply displaces the layer and relies on
 * the follow to let it through. followPlayer has to come before the flight and speed zoom methods,
 * since they use the follow action it creates.
 */
#include "Scene/Run/World/RunCamera.h"

#include "Scene/Run/RunSystems.h"

namespace act = engine::act;

namespace {

constexpr float kLowestViewY = -30;
constexpr float kHeadroom = 200;
constexpr float kEndlessWidth = 2147483648.f;

constexpr float kFlightLead = 100;
constexpr float kTakeOffSeconds = 0.3f;
constexpr float kReturnSeconds = 0.5f;

constexpr engine::Point kZoomPivot{0, -0.3f};
constexpr int kZoomActionTag = 4000;
constexpr float kZoomOutPerSecond = 0.00125f;
constexpr float kZoomFollowSeconds = 0.1f;
// One share per depth layer, in the order of RunWorld's array. A share of 0 keeps the layer at
// scale 1, a share of 1 zooms it like the run layer.
constexpr std::array<float, RunWorld::kDepthLayerCount> kZoomShares = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1};

constexpr float kKickMinHeight = 86.39999f;
constexpr float kKickOutSeconds = 0.3f;
constexpr float kKickHoldSeconds = 0.2f;
constexpr float kKickBackSeconds = 2;

constexpr float kShakeOffset = 2;
constexpr float kShakeStepSeconds = 0.02f;

/// A follow action has the last word on its layer's position, which would swallow every shake. This one lets whatever
/// moved the layer since the last frame show for one frame.
class ShakeableFollow : public ov::OVFollow {
public:
    using OVFollow::OVFollow;

    Action* clone() const override { return engine::create<ShakeableFollow>(*this); }

    void step(float dt) override {
        // The jolt is whatever moved the layer since the last step; on the first step nothing is
        // remembered and it is zero. It must be measured before the base class steps, which
        // repositions the layer.
        engine::Node& layer = *getTarget();
        const engine::Point jolt = layer.getPosition() - m_leftAt.value_or(layer.getPosition());
        OVFollow::step(dt);
        layer.setPosition(layer.getPosition() + jolt);
        m_leftAt = layer.getPosition();
    }

private:
    std::optional<engine::Point> m_leftAt;
};

} // namespace

void RunCamera::followPlayer() {
    // Dividing by the widest zoom keeps the boundary as high as the screen plus headroom even when
    // the layer is scaled down furthest.
    const engine::Rect boundary(0, kLowestViewY, kEndlessWidth, (run::screenHeight() + kHeadroom) / run::kWidestZoom);
    m_follow = engine::create<ShakeableFollow>(&player(), boundary, run::anchorX() / run::screenWidth());
    m_run.scene.runAction(m_follow);
    // The first frame is drawn before any action has stepped.
    m_run.scene.setPosition({0, -kLowestViewY});
}

float RunCamera::flightX() {
    return run::anchorX() + kFlightLead;
}

void RunCamera::beginFlight() {
    const float x = player().getPositionX();
    m_follow->changeViewRate((x + kFlightLead) / run::screenWidth(), kTakeOffSeconds);
    // The speed is chosen to cover the way in the given time: from the anchor, 100 units in 0.3 s
    // make about 333 a second.
    m_state.screenSpeed = (flightX() - x) / kTakeOffSeconds;
}

void RunCamera::endFlight() {
    m_follow->changeViewRate(run::anchorX() / run::screenWidth(), kReturnSeconds);
    m_state.screenSpeed = (run::anchorX() - player().getPositionX()) / kReturnSeconds;
}

void RunCamera::movePlayerOnScreen(float dt, bool flying) {
    float& speed = m_state.screenSpeed;
    // The sign of the speed is the direction, and zero means arrived. A speed that does not fit
    // the flying state is left unused.
    if (flying ? speed <= 0 : speed >= 0)
        return;
    const float goal = flying ? flightX() : run::anchorX();
    const float x = player().getPositionX() + speed * dt;
    const bool hasArrived = flying ? x >= goal : x <= goal;
    player().setPositionX(hasArrived ? goal : x);
    if (hasArrived)
        speed = 0;
}

template <class Visit>
void RunCamera::forEachZoomingLayer(Visit visit) {
    const auto visitWithShare = [&](engine::Node& layer, float share) {
        // At zoom 0.8 a layer with share 0.4 gets 1 - 0.2 * 0.4 = 0.92.
        visit(layer, [share](float zoom) { return 1 - (1 - zoom) * share; });
    };
    visitWithShare(m_run.scene, 1);
    for (std::size_t i = 0; i < kZoomShares.size(); ++i)
        visitWithShare(*m_run.world.getDepthLayers()[i], kZoomShares[i]);
}

void RunCamera::zoomOutForSpeed(float dt) {
    // The base sinks even during a jump, by 0.1 in 80 s, and the layers catch up later. While a
    // kick holds the run layer at or below the base, nothing is touched.
    m_state.baseZoom = std::max(m_state.baseZoom - dt * kZoomOutPerSecond, run::kWidestZoom);
    if (player().body.speed.y > 0 || m_state.baseZoom >= m_run.scene.getScale())
        return;
    m_state.zoom = m_state.baseZoom;
    forEachZoomingLayer([this](engine::Node& layer, auto scaleOf) {
        if (layer.getScale() <= scaleOf(m_state.zoom))
            return;
        layer.setAnchorPoint(kZoomPivot);
        // The tail of a kick may still be scaling the layer and would overwrite the new scale.
        layer.stopActionByTag(kZoomActionTag);
        layer.setScale(scaleOf(m_state.zoom));
    });
    m_follow->changeZoomValue(m_state.zoom, kZoomFollowSeconds);
}

void RunCamera::zoom() {
    if (player().getPositionY() < kKickMinHeight || m_run.story.isPrincePhase())
        return;
    // The kick lasts 2.5 s in all and returns to the zoom known at its start. Stopping the tagged
    // action first makes a second kick replace the first.
    forEachZoomingLayer([this](engine::Node& layer, auto scaleOf) {
        layer.setAnchorPoint(kZoomPivot);
        layer.stopActionByTag(kZoomActionTag);
        layer.runAction(
            act::sequence({act::scaleTo(kKickOutSeconds, scaleOf(run::kWidestZoom)), act::delay(kKickHoldSeconds),
                           act::scaleTo(kKickBackSeconds, scaleOf(m_state.zoom))})
                ->setTag(kZoomActionTag));
    });
}

void RunCamera::shake(int times) {
    if (m_state.shakeStepsLeft > 0)
        return;
    m_state.shakeOffset = kShakeOffset;
    // Two steps per shake, with opposite offsets, so that they cancel out: shake(1) moves the
    // layer by -2 and then by +2 on both axes.
    m_state.shakeStepsLeft = 2 * times;
    shakeStep();
}

void RunCamera::shakeStep() {
    const float offset = m_state.shakeOffset = -m_state.shakeOffset;
    m_run.scene.setPosition(m_run.scene.getPosition() + engine::Point(offset, offset));
    if (--m_state.shakeStepsLeft > 0)
        after(kShakeStepSeconds, [this] { shakeStep(); });
}

void RunCamera::reset() {
    m_state = {};
    forEachZoomingLayer([](engine::Node& layer, auto) {
        layer.stopActionByTag(kZoomActionTag);
        layer.setScale(1);
    });
}
