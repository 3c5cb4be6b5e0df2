/*
 * Turns the distance run into a target speed, and the target into a scale, gravity and jump speed.
 * The current speed, which moves the world, copies the target unless a temporary acceleration is
 * set; then ramp brings it back and hands control to the target again. updateScale reads the
 * target, so it has to run after the target changes for jumps to match the new speed.
 */
#include "Scene/Run/World/RunSpeed.h"

#include "Scene/Run/RunSystems.h"

namespace {

constexpr float kMetresPerStep = 500;
constexpr float kLastStep = 14;
/// A vehicle's advantage is divided by this at each step.
constexpr float kVehicleFade = 2.5f;

struct Pace {
    float headStartSteps;
    float factorPerStep;
};
constexpr Pace kPaceByDifficulty[] = {{-0.5f, 1.13f}, {0.5f, 1.11f}, {1, 1.09f}};
/// A mode that no table knows keeps the speed of the start.
constexpr Pace kUnknownPace{0, 0};

// At scale 1 a jump rises for 0.4 s, to half of this height.
constexpr float kJumpTuningHeight = 192;
constexpr float kJumpRiseSeconds = 0.4f;

constexpr float kSmallestScale = 0.1f;
constexpr float kBaseAcceleration = 20000;
constexpr float kAccelerationPerLevel = 0.1f;
constexpr float kReboundAcceleration = 1500;

} // namespace

float RunSpeed::speedAt(float metres, DifficultyMode mode, float paceKeeping, float vehicleSpeed) {
    // The steps stop at 14, that is at 7000 metres. Speed on foot rises in jumps because the steps
    // are floored, while the vehicle's advantage fades smoothly: a vehicle speed of 1.5 is worth 1
    // + 0.5 / 2.5 = 1.2 at 500 metres.
    const float steps = std::min(metres / kMetresPerStep, kLastStep);
    const auto row = static_cast<std::size_t>(mode);
    const Pace& pace = row < std::size(kPaceByDifficulty) ? kPaceByDifficulty[row] : kUnknownPace;
    // Pace keeping flattens the growth: at 0 the full factor applies, at 1 the factor is 1 and
    // distance no longer matters.
    const float factor = 1 + (pace.factorPerStep - 1) * (1 - paceKeeping);
    const float onFoot = run::kReferenceSpeed * std::pow(factor, std::floor(steps) + pace.headStartSteps);
    return onFoot * ((vehicleSpeed - 1) / std::pow(kVehicleFade, steps) + 1);
}

// Gravity grows with scale to the power 1.5. Scale 1 gives 192 / 0.16 = 1200; scale 4 halves the
// rise to 0.2 s and gives 9600, so the jump's height and length both double.
float RunSpeed::gravityAtScale(float scale) {
    const float root = std::sqrt(scale);
    return kJumpTuningHeight / run::squared(kJumpRiseSeconds / root) * root;
}

float RunSpeed::getBGDefaultSpeed(float metres, DifficultyMode mode, bool riding) const {
    const RunStats& stats = m_run.bonuses.stats();
    return speedAt(metres, mode, stats.paceKeeping, riding ? stats.vehicleSpeed : 1);
}

float RunSpeed::getDefaultSpeedAt(float metres) const {
    return getBGDefaultSpeed(metres, difficulty(), player().isRiding());
}

float RunSpeed::getJumpSpeed() const {
    return kJumpRiseSeconds / std::sqrt(m_state.scale) * gravityAtScale(m_state.scale);
}

void RunSpeed::start() {
    m_state.acceleration =
        (1 + kAccelerationPerLevel * static_cast<float>(player().getLevel() - 1)) * kBaseAcceleration;
    m_state.current = m_state.target;
}

void RunSpeed::setBGSpeedTemporally(float speed, float stopTime, float acceleration) {
    m_state.current = speed;
    m_state.stopSeconds = stopTime;
    // Zero acceleration means that nothing is temporary, and the next updateTarget overwrites the
    // current speed.
    m_state.temporaryAcceleration = acceleration;
}

void RunSpeed::resetBGMoveStruct() {
    setBGSpeedTemporally(m_state.target, 0, 0);
}

void RunSpeed::updateScale() {
    const float scale = m_state.target / run::kReferenceSpeed;
    // A target near zero would make the rise time divide by almost nothing, so it gets the normal
    // scale instead.
    m_state.scale = scale < kSmallestScale ? 1 : scale;
    m_state.gravity = gravityAtScale(m_state.scale);
}

void RunSpeed::updateTarget() {
    m_state.target = getDefaultSpeedAt(m_run.score.getMetres());
    if (m_state.temporaryAcceleration == 0)
        m_state.current = m_state.target;
}

float RunSpeed::advance(float dt) {
    // The hold does not run down during a rebound, when the speed is negative.
    if (m_state.stopSeconds > 0 && m_state.current >= 0)
        m_state.stopSeconds -= dt;
    // A rebound ends slightly above zero, by less than one frame's gain (25 at 60 frames a
    // second). Such a remainder counts as standing still; a higher speed keeps scrolling through
    // its hold.
    const bool isHeld = m_state.stopSeconds > 0 && m_state.current >= 0 && m_state.current <= kReboundAcceleration * dt;
    if (isHeld)
        return 0;
    const float distance = m_state.current * dt;
    if (m_state.temporaryAcceleration > 0)
        ramp(dt);
    return distance;
}

void RunSpeed::ramp(float dt) {
    float& speed = m_state.current;
    if (speed < 0) {
        speed += kReboundAcceleration * dt;
        return;
    }
    if (m_state.stopSeconds > 0)
        return;
    const float change = m_state.temporaryAcceleration * dt;
    const bool isRising = speed < m_state.target;
    // Speeding up gains less the faster the world already is: a change of 200 lifts 0 to 20, but
    // 100 only to about 102. Slowing down takes off the whole change.
    speed = isRising ? std::sqrt(speed * speed + 2 * change) : speed - change;
    // Passing the target snaps to it and ends the temporary speed.
    if (isRising ? speed > m_state.target : speed < m_state.target)
        resetBGMoveStruct();
}
