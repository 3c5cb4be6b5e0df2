/*
 * Emits, moves and draws the particles of one effect. update advances the living particles,
 * removes the dead and then lets emit add new ones, while draw works out each quad from a
 * particle's look and offset. The position type decides in which space a birthplace is stored, and
 * emit and draw must agree on it.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "particles/Particle.h"

namespace engine {
namespace {

/// Particles are tinted with premultiplied colours, so adding them takes no further factor.
constexpr Blend kAddLight{BlendFactor::One, BlendFactor::One};

} // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : m_settings(std::move(settings)) {
    if (!m_settings.texture.empty())
        m_texture = TextureCache::instance().addImage(m_settings.texture);
    resetSystem();
}

ParticleSystem::~ParticleSystem() = default;

ParticleSystem* ParticleSystem::create(std::string_view file) {
    const ParticleSettings* settings = ParticleSettings::load(file);
    // Without settings the system still exists but shows nothing: a total of 0 leaves no room, and
    // a duration of 0 ends emission at the first update.
    return engine::create<ParticleSystem>(settings ? *settings : ParticleSettings{.totalParticles = 0, .duration = 0});
}

void ParticleSystem::resetSystem() {
    m_particles.clear();
    m_active = true;
    m_elapsed = 0;
    m_particlesDue = 1; // The first comes at once, so that the shortest burst still shows something.
}

int ParticleSystem::getParticleCount() const {
    return int(m_particles.size());
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    for (Particle& particle : m_particles)
        particle.advance(m_settings, dt);
    // Removing the dead before emitting frees their room in the same frame, and new particles are
    // first drawn at age 0.
    std::erase_if(m_particles, std::mem_fn(&Particle::isDead));
    if (m_active)
        emit(dt);
}

void ParticleSystem::emit(float dt) {
    // A negative duration never ends. Otherwise the last step is cut short: with duration 1 and
    // 0.9 elapsed, a dt of 0.3 counts as 0.1.
    if (m_settings.duration >= 0 && m_elapsed + dt >= m_settings.duration) {
        dt = std::max(0.f, m_settings.duration - m_elapsed);
        m_active = false;
    }
    m_elapsed += dt;

    const auto total = float(m_settings.totalParticles);
    if (m_settings.emissionRate > 0)
        m_particlesDue += m_settings.emissionRate * dt;
    else if (m_settings.life > 0)
        m_particlesDue += total / m_settings.life * dt;

    // The fraction is carried over: 2.7 due with room for 5 emits 2 and keeps 0.7.
    const int count = int(std::min(m_particlesDue, total - float(m_particles.size())));
    // What finds no room is not owed later, or a full system would release it all in one gust.
    m_particlesDue = std::min(m_particlesDue - float(std::max(count, 0)), 1.f);
    if (count <= 0)
        return;

    m_particles.reserve(m_settings.totalParticles);
    // Free stores a world position, the other types the position in the parent's space.
    const Point birthplace = m_positionType == PositionType::Free ? convertToWorldSpace({}) : getPosition();
    for (int i = 0; i < count; ++i)
        if (const Particle particle(m_settings, birthplace); !particle.isDead())
            m_particles.push_back(particle);
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld) {
    if (!m_texture || m_particles.empty())
        return;
    const Rect source({}, m_texture->getContentSize());
    const float aspect = source.size.height / source.size.width;
    // Relative particles follow the parent as it moves now; Free birthplaces are in world space
    // already and need no mapping.
    const Transform birthplaceToWorld =
        m_positionType == PositionType::Relative && getParent() ? getParent()->nodeToWorldTransform() : Transform();

    // Rotation and scale come from the system as it stands now. Only the origin is replaced for
    // each particle, and Grouped keeps that too.
    Transform emitter = toWorld;
    for (const Particle& particle : m_particles) {
        if (m_positionType != PositionType::Grouped) {
            const Point origin = birthplaceToWorld.apply(particle.birthplace);
            emitter.tx = origin.x;
            emitter.ty = origin.y;
        }
        const Particle::Look look = particle.look();
        const float cosine = std::cos(look.spinDegrees * kRadiansPerDegree) * look.size;
        const float sine = std::sin(look.spinDegrees * kRadiansPerDegree) * look.size;
        // Positive spin turns clockwise. The quad is one unit wide, so size is the width: a 64 by
        // 32 picture at size 20 is drawn 20 by 10.
        const Transform placed{cosine, -sine, sine, cosine, particle.offset.x, particle.offset.y};
        renderer.drawQuad({m_texture, look.tint(), m_settings.additive ? kAddLight : kBlendNormal}, emitter * placed,
                          {-0.5f, -aspect / 2, 1, aspect}, source);
    }
}

} // namespace engine
