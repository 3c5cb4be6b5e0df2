#pragma once

#include "engine/particles/ParticleSystem.h"

/// A particle system that attacks of one kind take turns with.
class AttackEmitter : public engine::ParticleSystem {
public:
    /// Stopped and free. A missing file is reported, and gives one that emits nothing.
    static AttackEmitter* create(std::string_view file) {
        const engine::ParticleSettings* loaded = engine::ParticleSettings::load(file);
        engine::ParticleSettings silent;
        silent.totalParticles = 0;
        return engine::create<AttackEmitter>(loaded ? *loaded : silent);
    }

    explicit AttackEmitter(const engine::ParticleSettings& settings) : ParticleSystem(settings) {
        setPositionType(PositionType::Relative);
        stopSystem();
    }

    bool isBusy() const { return m_isBusy; }
    void setBusy(bool isBusy) { m_isBusy = isBusy; }

private:
    bool m_isBusy = false;
};
