#pragma once

#include "support/Harness.h"

#include <optional>
#include <random>

namespace support {

struct Glimpse;

/// Plays the run on screen as a good player would: by touches alone, and knowing only what the screen shows. It jumps
/// gaps and missiles and attacks whatever comes within reach. Outside a run, and behind a dialog, it touches nothing.
///
///     support::startRun(harness, {.map = 2});
///     support::Bot(harness).play(60);
class Bot {
public:
    struct Skill {
        /// Each touch comes late by a random time of up to this. 0 is more than any human can do.
        float unsteadinessSeconds = 0.1f;
        /// Of its own dice; it never rolls the game's.
        std::uint32_t seed = 1;
    };

    explicit Bot(Harness& game) : Bot(game, Skill{}) {}
    Bot(Harness& game, Skill skill) : m_game(game), m_skill(skill), m_dice(skill.seed) {}

    /// Looks and touches, for one who steps the frames himself. Call it once before each.
    void act();
    /// Plays frames until the condition holds; false when it has not in time, or the run has ended first.
    bool playUntil(const std::function<bool()>& condition, float seconds);
    /// False when the run has ended first.
    bool play(float seconds);

private:
    struct Thumb {
        int finger = 0;
        std::optional<float> pressesIn;
        float restSeconds = 0;
        bool isDown = false;

        bool isFree() const { return !pressesIn && restSeconds <= 0; }
    };

    void decide(Glimpse seen);
    void aim(Thumb& thumb);
    void move(Thumb& thumb, bool onTheRight, bool mayPress);

    Harness& m_game;
    Skill m_skill;
    std::minstd_rand m_dice;
    Thumb m_jump{.finger = 1};
    Thumb m_attack{.finger = 2};
    float m_secondsSinceBlow = 0;
    bool m_hasAirAttack = true;
};

} // namespace support
