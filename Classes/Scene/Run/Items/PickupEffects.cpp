/*
 * Shows a particle burst and plays a chime for each kind of pickup, with kLooks and m_effects both
 * indexed by Kind. Bursts are created once by initCoinEffect, which must run before runCoinEffect,
 * and are then moved and restarted. Chimes go through a short queue per kind that playNextChime
 * empties by rescheduling itself.
 */
#include "Scene/Run/Items/PickupEffects.h"

#include "Scene/Run/RunSystems.h"

namespace {

struct Look {
    const char* burstFile;
    const char* chime;
    const char* chimeWithoutMusic;
    float chimeSeconds;
};
constexpr Look kLooks[] = {{"effect-gold.json", "coin-get", "coin-get-small", 0.12f},
                           {"effect-jewel.json", "gem-get", "gem-get", 0.1f}};

constexpr int kBurstZOrder = 5;
constexpr float kBurstSeconds = 0.3f;
constexpr int kMostChimesWaiting = 2;

} // namespace

void PickupEffects::initCoinEffect() {
    for (std::size_t i = 0; i < m_effects.size(); ++i) {
        engine::ParticleSystem* burst = m_effects[i].burst = engine::ParticleSystem::create(kLooks[i].burstFile);
        burst->stopSystem();
        m_run.scene.addChild(burst, kBurstZOrder);
    }
}

void PickupEffects::runCoinEffect(engine::Point point, Kind kind) {
    engine::ParticleSystem* burst = effectOf(kind).burst;
    // Drops the stop left pending by the previous pickup, so the burst lasts 0.3 s from the latest
    // one.
    burst->stopAllActions();
    if (!burst->isActive())
        burst->resetSystem();
    burst->runAfter(kBurstSeconds, [burst] { burst->stopSystem(); });
    burst->setPosition(point);
}

void PickupEffects::checkMusicOn() {
    m_isMusicOn = userData().musicVolume() > 0.5f;
}

void PickupEffects::queueChime(Kind kind) {
    Effect& effect = effectOf(kind);
    // Of five coins taken at once, the first chimes immediately and the other four leave only two
    // waiting: chimes sound at 0, 0.12 and 0.24 s, and the call at 0.36 s finds none and ends the
    // rhythm.
    effect.chimesWaiting = std::min(effect.chimesWaiting + 1, kMostChimesWaiting);
    if (!effect.isChiming)
        playNextChime(kind);
}

void PickupEffects::playNextChime(Kind kind) {
    Effect& effect = effectOf(kind);
    effect.isChiming = effect.chimesWaiting > 0;
    if (!effect.isChiming)
        return;
    --effect.chimesWaiting;
    const Look& look = kLooks[static_cast<int>(kind)];
    playSound(m_isMusicOn ? look.chime : look.chimeWithoutMusic);
    after(look.chimeSeconds, [this, kind] { playNextChime(kind); });
}

void PickupEffects::reset() {
    for (Effect& effect : m_effects) {
        // Keeps the burst, which is created only once, and returns the queue fields to their
        // defaults.
        effect = {effect.burst};
        if (effect.burst)
            effect.burst->stopSystem();
    }
}
