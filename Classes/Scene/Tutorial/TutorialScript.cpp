/*
 * Steps through the tutorial as a small state machine in which m_phase says what is going on and
 * m_step where in it. Captions advance through nextTouch, called by a touch or by the timer;
 * lessons advance through report, which marks success, and update, which then sets the next one.
 * Changes made by runTutorialTransition pass through Phase::Transition, in which reports are
 * ignored and no caption advances.
 */
#include "Scene/Tutorial/TutorialScript.h"

#include "Base/Config/OVConfig.h"

using ov::config;

namespace {

constexpr float kCaptionSeconds = 2.8f;
constexpr float kTransitionSeconds = 0.6f;
constexpr engine::Point kNoArrow{-1, -1};

} // namespace

TutorialScript::TutorialScript(engine::Node& clock, TutorialCaption& caption, std::function<void()> onEnd)
    : m_clock(clock), m_caption(caption), m_onEnd(std::move(onEnd)),
      m_introCount(config().countForKey("tutorial.intro")), m_hudCount(config().countForKey("tutorial.ui")),
      m_outroCount(config().countForKey("tutorial.outro")) {}

void TutorialScript::begin() {
    if (m_introCount > 0)
        m_caption.setTutorialString(config().cstringForKey("tutorial.intro[%d]", m_step++));
    runNextTouch();
}

void TutorialScript::update() {
    if (m_phase != Phase::Succeeded)
        return;
    // Steps 0 to 4 are the lessons; at 5 the tour of the heads-up layer begins.
    if (m_step < static_cast<int>(Lesson::Count)) {
        m_caption.setTutorialString(config().cstringForKey("lang.TutorialScene.gameLogic.tutorialMessage[%d]", m_step));
        runTutorialTransition(Phase::Try);
        return;
    }
    m_step = 0;
    tellNext(Phase::Hud);
    runNextTouch();
}

void TutorialScript::report(Lesson lesson) {
    if (m_phase == Phase::Try && m_step == static_cast<int>(lesson))
        runTutorialTransition(Phase::Succeeded);
}

void TutorialScript::runTutorialTransition(Phase next) {
    // A transition under way wins; a second one would start another timer and could raise m_step
    // twice.
    if (std::exchange(m_phase, Phase::Transition) == Phase::Transition)
        return;
    m_clock.runAfter(kTransitionSeconds, [this, next] {
        m_phase = next;
        // Raised together with the phase, so update does not set the finished lesson again.
        if (next == Phase::Succeeded)
            ++m_step;
    });
}

/// There is only ever one timer, so every caption gets its full time.
void TutorialScript::runNextTouch() {
    m_clock.stopAction(m_timer);
    m_timer = m_clock.runAfter(kCaptionSeconds, [this] {
        m_timer = nullptr;
        nextTouch();
    });
}

void TutorialScript::nextTouch() {
    if (m_phase == Phase::Intro && m_step >= m_introCount) {
        m_step = 0;
        // Set directly, without the transition's increase of m_step, so update starts with lesson
        // 0.
        m_phase = Phase::Succeeded;
    } else if (m_phase == Phase::Hud && m_step >= m_hudCount) {
        m_step = 0;
        m_caption.hideArrow();
        tellNext(Phase::Outro);
    } else if (m_phase == Phase::Outro && m_step >= m_outroCount) {
        m_onEnd();
    } else if (isTelling()) {
        tellNext(m_phase);
    }
    runNextTouch();
}

void TutorialScript::tellNext(Phase phase) {
    if (phase == Phase::Intro)
        m_caption.setTutorialString(config().cstringForKey("tutorial.intro[%d]", m_step));
    else if (phase == Phase::Hud && m_step < m_hudCount)
        runUITutorial(m_step);
    else if (phase == Phase::Outro && m_step < m_outroCount)
        m_caption.setTutorialString(config().cstringForKey("tutorial.outro[%d]", m_step));
    // After the last of 3 captions this is 3, and the next nextTouch moves on. An empty Hud or
    // Outro list still takes one turn, with the old caption left standing.
    ++m_step;
    runTutorialTransition(phase);
}

void TutorialScript::runUITutorial(int index) {
    const engine::Point tip = config().pointForKey("tutorial.ui[%d].position", index);
    // A position of (-1, -1) marks a caption without an arrow, so the previous arrow has to go.
    if (tip == kNoArrow)
        m_caption.hideArrow();
    else
        m_caption.showArrow(tip, config().floatForKey("tutorial.ui[%d].angle", index));
    m_caption.setTutorialString(config().cstringForKey("tutorial.ui[%d].msg", index));
}
