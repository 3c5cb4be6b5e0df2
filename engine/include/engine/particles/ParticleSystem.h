#pragma once

#include "engine/particles/ParticleSettings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Emits particles from its position, starting at once.
class ParticleSystem : public Node {
public:
    /// What particles that are already out do when things move.
    enum class PositionType {
        Free,     ///< They stay where they are in the window. The default.
        Relative, ///< They move with the system's parent, but not with the system.
        Grouped,  ///< They move with the system.
    };

    /// Never null: a missing file is reported and gives a system that emits nothing.
    static ParticleSystem* create(std::string_view file);

    /// This system's own copy; changes apply to the particles emitted from then on.
    ParticleSettings& settings();

    Texture* getTexture() const;
    void setTexture(Texture* texture);
    void setPositionType(PositionType type);

    /// Clears the particles and emits anew.
    void resetSystem();
    /// Stops emitting; the particles live out their time.
    void stopSystem();

    /// Whether it is emitting.
    bool isActive() const;
    int getParticleCount() const;
};

} // namespace engine
