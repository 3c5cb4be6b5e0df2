/*
 * Builds actions out of other actions: in sequence, side by side, repeated, or at another speed. A
 * step goes through `stepPart`, which starts the part if need be, hands it the time and reports
 * how it fared. Time left over by a part that ends goes to the next part or round in the same
 * frame, and at the end out through `finish`. A callback may stop or restart the whole, which
 * shows as a changed run id; the steps then return at once.
 */
#include "actions/Cloneable.h"
#include "engine/actions/Actions.h"

#include <algorithm>

namespace engine::act {
namespace {

/// An action made of others. Stepping a part may run any callback, after which this run may be over or another begun;
/// `stepPart` tells, and the caller must then touch nothing more.
class Composite : public Action {
public:
    explicit Composite(const std::vector<Action*>& parts) {
        for (Action* part : parts)
            if (part)
                m_parts.push_back({part});
    }

    // Clones the parts too, since a part holds its own target and progress.
    Composite(const Composite& other) : Action(other) {
        for (const Part& part : other.m_parts)
            m_parts.push_back({part.action->clone()});
    }

    bool isDone() const override { return m_done; }
    float getOvershoot() const override { return m_overshoot; }

protected:
    struct Part {
        Ref<Action> action;
        bool running = false;
    };

    enum class Outcome { GoesOn, Ended, Interrupted };

    void startPart(Part& part) {
        // The same action may be listed twice. In a parallel the second slot finds it started and
        // gets a clone; in a sequence it has stopped by then and is used again.
        if (part.action->getTarget()) // In use elsewhere.
            part.action = part.action->clone();
        part.running = true;
        part.action->start(getTarget());
    }

    /// When the part ends, `dt` becomes the time that it left over.
    Outcome stepPart(Part& part, float& dt) {
        if (!part.running)
            startPart(part);
        // Read before the step, because a callback in it may stop this composite, or stop it and
        // start it again.
        const unsigned run = getRunId();
        part.action->step(dt);
        if (getRunId() != run)
            return Outcome::Interrupted;
        if (!part.action->isDone())
            return Outcome::GoesOn;
        dt = part.action->getOvershoot();
        stopPart(part);
        return Outcome::Ended;
    }

    void finish(float overshoot) {
        m_done = true;
        m_overshoot = overshoot;
    }

    virtual void rewind() {}

    std::vector<Part> m_parts;

private:
    static void stopPart(Part& part) {
        // Clearing the flag first keeps a part that has ended, or never started, from being
        // stopped again.
        if (std::exchange(part.running, false))
            part.action->stop();
    }

    void onStart() final {
        m_done = false;
        rewind();
    }

    void onStop() final { std::ranges::for_each(m_parts, stopPart); }

    bool m_done = false;
    float m_overshoot = 0;
};

class Sequence : public Cloneable<Sequence, Composite> {
public:
    using Cloneable::Cloneable;

    float getDuration() const override {
        float total = 0;
        for (const Part& part : m_parts)
            total += part.action->getDuration();
        return total;
    }

    void step(float dt) override {
        for (; m_current < m_parts.size(); ++m_current)
            if (stepPart(m_parts[m_current], dt) != Outcome::Ended)
                return;
        finish(dt);
    }

private:
    void rewind() override { m_current = 0; }

    std::size_t m_current = 0;
};

class Parallel : public Cloneable<Parallel, Composite> {
public:
    using Cloneable::Cloneable;

    float getDuration() const override {
        float longest = 0;
        for (const Part& part : m_parts)
            longest = std::max(longest, part.action->getDuration());
        return longest;
    }

    void step(float dt) override {
        // With no parts the whole `dt` passes on. Otherwise the part that ended last decides:
        // leftovers of 0.3 and 0.1 s give an overshoot of 0.1.
        float overshoot = dt;
        for (Part& part : m_parts) {
            if (!part.running)
                continue;
            float leftOver = dt;
            if (stepPart(part, leftOver) == Outcome::Interrupted)
                return;
            overshoot = std::min(overshoot, leftOver);
        }
        if (std::ranges::none_of(m_parts, &Part::running))
            finish(overshoot);
    }

private:
    // All parts start here, before the first step, so `step` can take a part that isn't running as
    // finished.
    void rewind() override {
        for (Part& part : m_parts)
            startPart(part);
    }
};

class Repeat : public Cloneable<Repeat, Composite> {
public:
    /// Without a count it never ends.
    Repeat(Action* action, std::optional<int> times) : Cloneable(std::vector{action}), m_times(action ? times : 0) {}

    float getDuration() const override {
        if (!m_times)
            return kEndless;
        return *m_times > 0 ? m_parts[0].action->getDuration() * static_cast<float>(*m_times) : 0;
    }

    // A null action has a count of 0, so `m_parts[0]` isn't reached. Three rounds of a 0.2 s part,
    // given 1 s, all end in this call and pass on 0.4 s.
    void step(float dt) override {
        while (!m_times || m_played < *m_times) {
            const float given = dt;
            if (stepPart(m_parts[0], dt) != Outcome::Ended)
                return;
            if (m_times)
                ++m_played;
            else if (dt >= given) // An endless loop of something that takes no time runs once a frame.
                return;
        }
        finish(dt);
    }

private:
    void rewind() override { m_played = 0; }

    std::optional<int> m_times;
    int m_played = 0;
};

class Stretch : public Cloneable<Stretch, Composite> {
public:
    Stretch(Action* action, float seconds) : Cloneable(std::vector{action}), m_speed(action->getDuration() / seconds) {}

    float getDuration() const override { return m_parts[0].action->getDuration() / m_speed; }

    // The part lives in its own time: 2 s stretched to 4 give a speed of 0.5, so 1 s advances it
    // by 0.5, and leftovers are divided back.
    void step(float dt) override {
        dt *= m_speed;
        if (stepPart(m_parts[0], dt) == Outcome::Ended)
            finish(dt / m_speed);
    }

private:
    float m_speed;
};

} // namespace

Action* sequence(const std::vector<Action*>& parts) {
    return create<Sequence>(parts);
}

Action* parallel(const std::vector<Action*>& parts) {
    return create<Parallel>(parts);
}

Action* repeat(Action* action, int times) {
    return create<Repeat>(action, times);
}

Action* repeatForever(Action* action) {
    return create<Repeat>(action, std::nullopt);
}

Action* stretch(Action* action, float seconds) {
    const float duration = action ? action->getDuration() : 0;
    // A duration of zero or without end gives no usable speed. Such an action runs unchanged
    // beside a delay, so the result still lasts at least `seconds`; a null one leaves just the
    // delay.
    if (duration <= 0 || duration == Action::kEndless)
        return parallel({action, delay(seconds)});
    return create<Stretch>(action, std::max(seconds, kTimeTolerance));
}

} // namespace engine::act
