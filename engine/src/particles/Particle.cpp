/*
 * Rolls a particle's velocity and its first and last looks once, at birth, then moves it step by
 * step and blends the two looks by age. After construction nothing is random, so the same steps
 * give the same flight. look divides by life, which works because ParticleSystem drops a particle
 * that is dead at birth or after a step.
 */
#include "particles/Particle.h"

#include "engine/core/Random.h"

namespace engine {
namespace {

float vary(float value, float variance) {
    return variance == 0 ? value : value + variance * random::cosmetic();
}

Color4F vary(const Color4F& color, const Color4F& variance) {
    const auto channel = [](float value, float spread) { return std::clamp(vary(value, spread), 0.f, 1.f); };
    return {channel(color.r, variance.r), channel(color.g, variance.g), channel(color.b, variance.b),
            channel(color.a, variance.a)};
}

} // namespace

Tint Particle::Look::tint() const {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): lround is a call, and this runs for each particle.
    const auto byte = [](float value) { return std::uint8_t(value * 255 + 0.5f); };
    // Colour is multiplied by alpha before rounding: red 1 at alpha 0.5 gives 128 for both red and
    // alpha.
    return {byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a), byte(color.a)};
}

Particle::Particle(const ParticleSettings& settings, Point birthplace)
    : birthplace(birthplace), offset{vary(0, settings.positionVariance.x), vary(0, settings.positionVariance.y)},
      life(vary(settings.life, settings.lifeVariance)) {
    const float radians = vary(settings.angle, settings.angleVariance) * kRadiansPerDegree;
    velocity = Point(std::cos(radians), std::sin(radians)) * vary(settings.speed, settings.speedVariance);
    first = {std::max(0.f, vary(settings.startSize, settings.startSizeVariance)),
             vary(settings.startSpin, settings.startSpinVariance),
             vary(settings.startColor, settings.startColorVariance)};
    // The marker copies the size already rolled, not the setting, so such a particle keeps one
    // size for life.
    last = {settings.endSize == ParticleSettings::kSameAsStart
                ? first.size
                : std::max(0.f, vary(settings.endSize, settings.endSizeVariance)),
            vary(settings.endSpin, settings.endSpinVariance), vary(settings.endColor, settings.endColorVariance)};
}

void Particle::advance(const ParticleSettings& settings, float dt) {
    Point acceleration = settings.gravity;
    // At its birthplace a particle has no outward direction, and dividing by the zero length would
    // spoil the offset for good.
    if (const float distance = offset.length(); distance > 0) {
        const Point outward = offset / distance;
        acceleration += outward * settings.radialAcceleration;
        // Outward turned a quarter to the left: (1, 0) becomes (0, 1).
        acceleration += Point(-outward.y, outward.x) * settings.tangentialAcceleration;
    }
    // Exact for gravity, so that a burst has the same shape at any frame rate.
    offset += (velocity + acceleration * (dt / 2)) * dt;
    // Follows the offset, which needs the velocity from before this step. At velocity 10 and
    // acceleration -4, half a second covers 4.5, in one step or in two.
    velocity += acceleration * dt;
    age += dt;
}

Particle::Look Particle::look() const {
    const auto mix = [share = age / life](float from, float to) { return from + (to - from) * share; };
    return {mix(first.size, last.size),
            mix(first.spinDegrees, last.spinDegrees),
            {mix(first.color.r, last.color.r), mix(first.color.g, last.color.g), mix(first.color.b, last.color.b),
             mix(first.color.a, last.color.a)}};
}

} // namespace engine
