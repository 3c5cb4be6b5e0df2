/*
 * Runs an action on a target; the run id changes at start and at stop, so a caller can tell when a
 * callback ended or restarted the run.
 */
#include "engine/actions/Action.h"

namespace engine {

void Action::start(Node* target) {
    m_target = target;
    ++m_runId;
    onStart();
}

void Action::stop() {
    if (!m_target)
        return;
    onStop();
    m_target = nullptr;
    ++m_runId;
}

void TimedAction::onStart() {
    m_elapsed = 0;
    m_done = false;
    begin();
}

void TimedAction::step(float dt) {
    m_elapsed += dt;
    m_done = m_elapsed + kTimeTolerance >= m_duration;
    update(m_done ? 1 : m_elapsed / m_duration);
}

} // namespace engine
