/*
 * Drives two particle streams that share one emitter position and differ in file, depth and share
 * of the run's speed. The scene holds them from creation on, silent until the start call, which
 * resets each to one slow particle. Each update then follows the current speed, and stopping ends
 * the emission. Creation has to come first, since the other calls use the streams without a check.
 */
#include "Scene/Run/World/SpeedLines.h"

#include "Scene/Run/RunSystems.h"

namespace {

struct Stream {
    const char* file;
    int zOrder;
    float speedShare;
};
constexpr Stream kStreams[] = {{"effect-speedSlow.json", -201, 0.7f}, {"effect-speedFast.json", 7, 1.7f}};

constexpr float kSlowestSpeed = 50;
constexpr int kMostParticles = 5;
/// On the maps from this one on the particles are pulled to the right.
constexpr int kFirstHeadwindMap = 5;

/// A particle lives for as long as it needs to cross the screen.
void setSpeed(engine::ParticleSettings& settings, float speed) {
    settings.speed = speed;
    settings.life = run::widestView() / speed;
    settings.lifeVariance = 1.5f * settings.life;
}

int particlesFor(float value) {
    // Whole steps of four add a particle: 7 gives 7 / 4 + 1 = 2, 16 and above give 5, and a
    // negative value is raised to 1.
    return std::clamp(static_cast<int>(value) / 4 + 1, 1, kMostParticles);
}

} // namespace

void SpeedLines::create() {
    for (std::size_t i = 0; i < m_streams.size(); ++i) {
        engine::ParticleSystem* stream = m_streams[i] = engine::ParticleSystem::create(kStreams[i].file);
        stream->setPositionType(engine::ParticleSystem::PositionType::Relative);
        stream->setPosition({run::screenWidth() / 1.2f, run::screenHeight() / 2});
        stream->stopSystem();
        m_run.scene.addChild(stream, kStreams[i].zOrder);
    }
}

void SpeedLines::start() {
    for (engine::ParticleSystem* stream : m_streams) {
        if (engine::Texture* texture = stage().getMapSpeedParticleTexture())
            stream->setTexture(texture);
        engine::ParticleSettings& settings = stream->settings();
        // Only the sign is replaced, so the strength keeps its size however often a run starts.
        settings.gravity.x = std::copysign(settings.gravity.x, stage().getMapIndex() < kFirstHeadwindMap ? -1.f : 1.f);
        settings.totalParticles = 1;
        setSpeed(settings, kSlowestSpeed);
        stream->setVisible(true);
        stream->resetSystem();
    }
}

void SpeedLines::update() {
    const float speed = m_run.speed.getCurrent();
    for (std::size_t i = 0; i < m_streams.size(); ++i) {
        engine::ParticleSettings& settings = m_streams[i]->settings();
        // The floor applies before the share, so the streams never fall below 35 and 85.
        setSpeed(settings, std::max(speed, kSlowestSpeed) * kStreams[i].speedShare);
        if (settings.totalParticles < particlesFor(m_run.score.getMetres()))
            settings.totalParticles = particlesFor(speed);
    }
}

void SpeedLines::stop() {
    for (engine::ParticleSystem* stream : m_streams)
        stream->stopSystem();
}
