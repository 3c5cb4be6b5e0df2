#pragma once

#include "engine/scene/Node.h"

#include <limits>

namespace engine {

/// Seconds by which a time may be missed: six frames of 1/60 s must count as 0.1 s in spite of rounding.
constexpr float kTimeTolerance = 1e-5f;

/// Something that a node does over time; see Actions.h for the ready-made ones. An action can be run again after it
/// ended, and `clone` gives a fresh copy for another node. A callback inside an action may stop it, restart it or
/// remove its node.
class Action : public Object {
public:
    static constexpr float kEndless = std::numeric_limits<float>::infinity();

    Action() = default;
    /// A copy has the tag but is not running.
    Action(const Action& other) : Object(other), m_tag(other.m_tag) {}

    /// An autoreleased copy.
    virtual Action* clone() const = 0;

    /// Seconds.
    virtual float getDuration() const { return kEndless; }

    int getTag() const { return m_tag; }
    /// Returns the action, for use inside an expression.
    Action* setTag(Tag tag) {
        m_tag = tag.value;
        return this;
    }

    /// The node that it runs on; null when it is not running.
    Node* getTarget() const { return m_target; }

    void start(Node* target);
    void stop();

    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    /// Once done: the part of the last step that it did not need, which a sequence hands to the next action.
    virtual float getOvershoot() const { return 0; }

    /// Followers step after everything else has moved in the frame, from the very frame in which they start.
    virtual bool isFollower() const { return false; }

    /// Changes at every start and stop, so that whoever called out can tell whether the run is still the same.
    unsigned getRunId() const { return m_runId; }

protected:
    virtual void onStart() {}
    virtual void onStop() {}

private:
    Node* m_target = nullptr;
    int m_tag = Tag::kNone;
    unsigned m_runId = 0;
};

/// An action that takes a fixed time. A duration of zero, or less, ends at the first step.
class TimedAction : public Action {
public:
    explicit TimedAction(float seconds) : m_duration(seconds > 0 ? seconds : 0) {}

    float getDuration() const override { return m_duration; }
    void step(float dt) override;
    bool isDone() const override { return m_done; }
    float getOvershoot() const override { return std::max(0.f, m_elapsed - m_duration); }

protected:
    /// Called at the start, to read the target's starting values.
    virtual void begin() {}
    /// Progress runs from 0 to 1; the last call gives exactly 1.
    virtual void update(float progress) = 0;

private:
    void onStart() final;

    float m_duration;
    float m_elapsed = 0;
    bool m_done = false;
};

} // namespace engine
