/*
 * Moves, scales, turns, fades and fills nodes gradually. A `Tween` pairs a property, which reads
 * and writes the node, with a function that turns the value at the start into both end points; the
 * factories for tweens differ in these two. Position has its own class, `Travel`, which allows for
 * other movement of the node during its run.
 */
#include "actions/Cloneable.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/ProgressBar.h"

namespace engine::act {
namespace {

/// Carries one property of the target between two values, which `ends` works out from the value at the start.
template <class Property, class Ends>
class Tween : public Cloneable<Tween<Property, Ends>> {
public:
    Tween(float seconds, Ends ends) : Cloneable<Tween>(seconds), m_ends(ends) {}

private:
    using Value = decltype(Property::get(std::declval<Node&>()));

    // Read at the start of a run, not at creation, so a repeated relative tween builds on its last
    // result: scaling by 2 twice goes from 1 to 2 to 4.
    void begin() override { std::tie(m_from, m_to) = m_ends(Property::get(*this->getTarget())); }

    void update(float progress) override {
        // The end value is set as it is, free of rounding errors from the interpolation.
        Property::set(*this->getTarget(), progress < 1 ? m_from + (m_to - m_from) * progress : m_to);
    }

    Ends m_ends;
    Value m_from{};
    Value m_to{};
};

template <class Property, class Ends>
Action* tween(float seconds, Ends ends) {
    return create<Tween<Property, Ends>>(seconds, ends);
}

template <class Property, class Value>
Action* tweenTo(float seconds, Value to) {
    return tween<Property>(seconds, [to](Value now) { return std::pair(now, to); });
}

template <class Property>
Action* tweenBetween(float seconds, float from, float to) {
    return tween<Property>(seconds, [from, to](float) { return std::pair(from, to); });
}

struct Scale {
    static Point get(Node& node) { return {node.getScaleX(), node.getScaleY()}; }
    static void set(Node& node, Point scale) {
        node.setScaleX(scale.x);
        node.setScaleY(scale.y);
    }
};

struct Rotation {
    static float get(Node& node) { return node.getRotation(); }
    static void set(Node& node, float degrees) { node.setRotation(degrees); }
};

struct Opacity {
    static float get(Node& node) { return node.getOpacity(); }
    // The tween runs in floats and the cast drops the fraction: halfway from 255 to 0 is 127.5,
    // set as 127.
    static void set(Node& node, float opacity) { node.setOpacity(static_cast<std::uint8_t>(opacity)); }
};

struct Percentage {
    static ProgressBar* bar(Node& node) {
        auto* bar = dynamic_cast<ProgressBar*>(&node);
        verify(bar, "A progress action needs a ProgressBar");
        return bar;
    }
    // On another kind of node this reads 0 and `set` changes nothing, so the action just runs out
    // its time.
    static float get(Node& node) { return bar(node) ? bar(node)->getPercentage() : 0; }
    static void set(Node& node, float percentage) {
        if (ProgressBar* target = bar(node))
            target->setPercentage(percentage);
    }
};

/// A straight move with parabolic hops on top.
class Travel : public Cloneable<Travel> {
public:
    enum class Goal { Position, Distance };

    Travel(float seconds, Goal kind, Point goal, float height = 0, int hops = 0)
        : Cloneable(seconds), m_kind(kind), m_goal(goal), m_height(height), m_hops(static_cast<float>(hops)) {}

private:
    void begin() override {
        m_lastSet = getTarget()->getPosition();
        m_end = m_kind == Goal::Position ? m_goal : m_lastSet + m_goal;
        m_distance = m_end - m_lastSet;
    }

    void update(float progress) override {
        Node& target = *getTarget();
        // Whatever else moved the node since the last update shifts the goal too: if something has
        // added 3 to x, a move by 10 ends 13 further on.
        m_end += target.getPosition() - m_lastSet;
        // Runs from 0 to 1 within a hop, and 4 * hop * (1 - hop) peaks at 1 halfway. With 2 hops
        // of height 20, progress 0.125 gives hop 0.25 and a lift of 15; progress 1 gives no lift.
        const float hop = m_hops > 0 ? std::fmod(progress * m_hops, 1.f) : 0;
        // Measured back from the end, so that the node arrives exactly.
        target.setPosition(m_end - m_distance * (1 - progress) + Point(0, m_height * 4 * hop * (1 - hop)));
        // Includes the lift of the hop, so that it isn't taken for outside movement next time.
        m_lastSet = target.getPosition();
    }

    Goal m_kind;
    Point m_goal;
    float m_height;
    float m_hops;
    Point m_end;
    Point m_distance;
    Point m_lastSet;
};

} // namespace

Action* moveTo(float seconds, Point position) {
    return create<Travel>(seconds, Travel::Goal::Position, position);
}

Action* moveBy(float seconds, Point distance) {
    return create<Travel>(seconds, Travel::Goal::Distance, distance);
}

Action* jumpTo(float seconds, Point position, float height, int jumps) {
    return create<Travel>(seconds, Travel::Goal::Position, position, height, jumps);
}

Action* jumpBy(float seconds, Point distance, float height, int jumps) {
    return create<Travel>(seconds, Travel::Goal::Distance, distance, height, jumps);
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float scaleX, float scaleY) {
    return tweenTo<Scale>(seconds, Point(scaleX, scaleY));
}

Action* scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action* scaleBy(float seconds, float factorX, float factorY) {
    return tween<Scale>(seconds, [=](Point now) { return std::pair(now, Point(now.x * factorX, now.y * factorY)); });
}

Action* rotateTo(float seconds, float degrees) {
    return tween<Rotation>(seconds, [degrees](float now) {
        // Takes the shorter way round by shifting the start, so the node still ends at exactly
        // `degrees`. From 350 to 10 the turn is -340, its remainder 20, and the tween runs from
        // -10, the same angle as 350, to 10.
        const float turn = degrees - now;
        return std::pair(std::abs(turn) <= 180 ? now : degrees - std::remainder(turn, 360.f), degrees);
    });
}

Action* rotateBy(float seconds, float degrees) {
    // Not shortened as in `rotateTo`: 720 makes two full turns.
    return tween<Rotation>(seconds, [degrees](float now) { return std::pair(now, now + degrees); });
}

Action* fadeIn(float seconds) {
    // Begins at 0 whatever the opacity is now, so a visible node vanishes first.
    return tweenBetween<Opacity>(seconds, 0, 255);
}

Action* fadeOut(float seconds) {
    return tweenBetween<Opacity>(seconds, 255, 0);
}

Action* fadeTo(float seconds, std::uint8_t opacity) {
    return tweenTo<Opacity>(seconds, static_cast<float>(opacity));
}

Action* progressTo(float seconds, float percentage) {
    return tweenTo<Percentage>(seconds, percentage);
}

Action* progressFromTo(float seconds, float from, float to) {
    return tweenBetween<Percentage>(seconds, from, to);
}

} // namespace engine::act
