#pragma once

#include "Scene/Run/RunSystem.h"
#include "engine/particles/ParticleSystem.h"

#include <array>

/// The sparkle and the chime of a pickup. Coins come by the dozen, so there is one burst of each kind, which follows
/// the latest pickup, and chimes are played in a steady rhythm rather than all at once.
class PickupEffects : public RunSystem {
public:
    enum class Kind { Gold, Gem };

    using RunSystem::RunSystem;

    void initCoinEffect();
    /// At a point of the run layer.
    void runCoinEffect(engine::Point point, Kind kind);

    void playCoinSound() { queueChime(Kind::Gold); }
    void playGemSound() { queueChime(Kind::Gem); }
    /// Without music to be heard over, coins chime more softly.
    void checkMusicOn();

    void reset();

private:
    struct Effect {
        engine::Ref<engine::ParticleSystem> burst;
        int chimesWaiting = 0;
        bool isChiming = false;
    };

    Effect& effectOf(Kind kind) { return m_effects[static_cast<std::size_t>(kind)]; }
    void queueChime(Kind kind);
    void playNextChime(Kind kind);

    std::array<Effect, 2> m_effects;
    bool m_isMusicOn = true;
};
