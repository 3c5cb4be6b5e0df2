#pragma once

#include "engine/particles/ParticleSettings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

struct Particle;

/// Emits particles from its position, starting at once.
class ParticleSystem : public Node {
public:
    /// What particles that are already out do when things move.
    enum class PositionType {
        Free,     ///< They stay where they are in the window. The default.
        Relative, ///< They move with the system's parent, but not with the system.
        Grouped,  ///< They move with the system.
    };

    explicit ParticleSystem(ParticleSettings settings);
    ~ParticleSystem() override;

    /// Never null: a missing file is reported and gives a system that emits nothing.
    static ParticleSystem* create(std::string_view file);

    /// This system's own copy; changes apply to the particles emitted from then on.
    ParticleSettings& settings() { return m_settings; }

    Texture* getTexture() const { return m_texture; }
    void setTexture(Texture* texture) { m_texture = texture; }
    void setPositionType(PositionType type) { m_positionType = type; }

    /// Clears the particles and emits anew.
    void resetSystem();
    /// Stops emitting; the particles live out their time.
    void stopSystem() { m_active = false; }

    /// Whether it is emitting.
    bool isActive() const { return m_active; }
    int getParticleCount() const;

    void onEnter() override;
    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void emit(float dt);

    ParticleSettings m_settings;
    Ref<Texture> m_texture;
    PositionType m_positionType = PositionType::Free;
    std::vector<Particle> m_particles;
    bool m_active = true;
    float m_elapsed = 0;
    float m_particlesDue = 0;
};

} // namespace engine
