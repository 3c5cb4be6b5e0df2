#pragma once

#include "Scene/Run/RunSystem.h"
#include "engine/particles/ParticleSystem.h"

#include <array>

/// The map's leaves, snow or sparks that blow past the player, one stream behind the world and a faster one in front.
/// They fly at a share of the run's speed.
class SpeedLines : public RunSystem {
public:
    using RunSystem::RunSystem;

    void create();
    void start();
    void update();
    void stop();

private:
    std::array<engine::Ref<engine::ParticleSystem>, 2> m_streams;
};
