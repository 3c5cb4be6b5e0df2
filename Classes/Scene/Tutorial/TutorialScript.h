#pragma once

#include "Scene/Tutorial/TutorialCaption.h"

#include <functional>

/// The course of the tutorial: opening captions, five lessons, a tour of the heads-up layer, closing captions. A
/// caption gives way to the next after a while, or at a touch; a lesson waits until the player has done it. After each
/// step comes a short breath in which nothing counts, so that a hasty finger skips nothing.
class TutorialScript {
public:
    enum class Phase { Intro, Try, Transition, Succeeded, Hud, Outro };
    enum class Lesson { Jump, DoubleJump, Attack, Hit, JumpAttack, Count };

    /// Its timers run on `clock`, and so pause with it.
    TutorialScript(engine::Node& clock, TutorialCaption& caption, std::function<void()> onEnd);

    void begin();
    /// At each tick: sets the next lesson when one is done.
    void update();

    bool isTelling() const { return m_phase == Phase::Intro || m_phase == Phase::Hud || m_phase == Phase::Outro; }
    /// Goes on to the next caption, if it is telling any.
    void nextTouch();
    /// The player has done what a lesson asks; it counts if that is the present one.
    void report(Lesson lesson);

private:
    void runTutorialTransition(Phase next);
    void runNextTouch();
    void tellNext(Phase phase);
    void runUITutorial(int index);

    engine::Node& m_clock;
    TutorialCaption& m_caption;
    std::function<void()> m_onEnd;

    Phase m_phase = Phase::Intro;
    /// The next caption of the phase's list, or the lesson.
    int m_step = 0;
    int m_introCount;
    int m_hudCount;
    int m_outroCount;
    engine::WeakRef<engine::Action> m_timer;
};
