#pragma once

#include "engine/particles/ParticleSettings.h"
#include "engine/render/Brush.h"

namespace engine {

/// One particle: what the dice gave it at birth, and how far it has flown.
struct Particle {
    /// How it looks at one moment of its life.
    struct Look {
        float size = 0;
        float spinDegrees = 0;
        Color4F color;

        Tint tint() const;
    };

    Particle(const ParticleSettings& settings, Point birthplace);

    void advance(const ParticleSettings& settings, float dt);
    bool isDead() const { return age >= life; }
    Look look() const;

    Point birthplace; ///< Where the system stood, in the space that its position type names.
    Point offset;     ///< From there, in the system's own units.
    Point velocity;
    float age = 0;
    float life = 0;
    Look first;
    Look last;
};

} // namespace engine
