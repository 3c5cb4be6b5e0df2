#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <string>

namespace engine {

/// What a particle system emits. A particle file is a JSON object with these names, any of which may be left out;
/// points are [x, y] and colours [r, g, b, a] from 0 to 1. Lengths are design units, times seconds. A variance is how
/// far a particle may differ either way.
///
///     { "texture": "spark.png", "totalParticles": 20, "duration": 0.2, "life": 0.5, "speed": 120,
///       "angleVariance": 180, "gravity": [0, -300], "startSize": 12, "endSize": 2, "additive": true }
struct ParticleSettings {
    static constexpr float kForever = -1;
    static constexpr float kSameAsStart = -1;

    /// Null, and reported as missing, when the file is absent or damaged. Each file is read once.
    static const ParticleSettings* load(std::string_view file);

    std::string texture;
    bool additive = false;

    int totalParticles = 10;   ///< The most that live at once.
    float duration = kForever; ///< How long it emits.
    float emissionRate = 0;    ///< Particles a second; 0 means totalParticles / life.

    float life = 1, lifeVariance = 0;
    Point positionVariance;
    float angle = 90, angleVariance = 0; ///< The direction of flight: degrees, counter-clockwise from the right.
    float speed = 0, speedVariance = 0;
    Point gravity;
    float radialAcceleration = 0, tangentialAcceleration = 0;

    float startSize = 16, startSizeVariance = 0; ///< The width; the height follows the picture's proportions.
    float endSize = kSameAsStart, endSizeVariance = 0;
    float startSpin = 0, startSpinVariance = 0; ///< Degrees, clockwise.
    float endSpin = 0, endSpinVariance = 0;

    Color4F startColor{1, 1, 1, 1}, startColorVariance;
    Color4F endColor{1, 1, 1, 0}, endColorVariance;
};

} // namespace engine
