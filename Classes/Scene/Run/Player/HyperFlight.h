#pragma once

#include "OVClasses/OVCharacter.h"
#include "Scene/Run/RunSystem.h"
#include "engine/particles/ParticleSystem.h"

/// The timed flight over the map. The world scrolls at whatever speed brings the player to her goal in time, and the
/// goal is moved so that the jump with which the flight ends comes down on solid ground. She cannot be hurt meanwhile,
/// and destroys whom she passes.
class HyperFlight : public RunSystem {
public:
    using RunSystem::RunSystem;

    /// The vertical speed that keeps a flyer bobbing at cruising height.
    static float hoverSpeed(float height, float speed, float dt);

    void createTrail();
    bool isFlying() const { return m_secondsLeft > 0; }

    /// Without a goal she flies as far as the time, with her bonuses, allows. True, and nothing changes, when she is
    /// flying already.
    bool runHyperFlight(std::optional<float> targetX, float seconds);
    /// The flight that a pair of wings gives.
    void runItemFlight();
    /// Replaces a flight that is under way.
    void divertTo(float targetX, float seconds);
    void endHyperFlight();

    void advance(float dt);
    void destroyPassedEnemies() const;

    void reset();

private:
    /// Lays the track up to the goal, and gives where to end the flight for a safe landing.
    float prepareLanding(float targetX) const;
    void takeOff(float targetX, float seconds);
    void countDistance() const;
    bool isFoe(const OVCharacter& unit) const;
    void destroy(OVCharacter& enemy) const;

    float m_secondsLeft = 0;
    engine::Ref<engine::ParticleSystem> m_trail;
};
