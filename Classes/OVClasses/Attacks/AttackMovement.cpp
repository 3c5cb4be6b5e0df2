/*
 * Turns the movement type of an attack into the action that carries its sprite, and settles when
 * the attack can begin to hit. createAttackMovement looks up a row of kMovements, sets the
 * starting state, has the row's function build the path from a Flight, and adds the moment of
 * arming to it. Building a path is not free of side effects: several functions rewrite the
 * attack's travel distance.
 */
#include "OVClasses/Attacks/AttackMovement.h"

#include "Base/Action/OVNodeFollowAction.h"
#include "OVClasses/OVAttack.h"
#include "OVClasses/OVAttackableObject.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

namespace act = engine::act;
using engine::Action;
using engine::Point;

namespace {

constexpr float kLobHeight = 50;
constexpr float kNearEndShare = 0.95f;
constexpr float kAuraHeightShare = 0.3f;

/// What the paths are made of. Points are centres of the hit box.
struct Flight {
    // Not const, since the paths change the attack's travel distance.
    OVAttack& attack;
    Point from;
    // May be null; landing() then uses the floor itself.
    const OVAttackableObject* target;

    // From x 100 with a travel distance of 200, a sign of +1 gives 300 and -1 gives -100.
    float aheadX() const { return from.x + signOf(attack.getViewSide()) * attack.getTravelDistance(); }

    float floorY() const {
        return attack.getAttacker() ? attack.getAttacker()->getPositionY() : attack.getTargetPoint().y;
    }

    // A negative distance takes no time. At a speed of 300, 450 points take 1.5 seconds.
    float secondsFor(float distance) const { return std::max(distance, 0.f) / attack.getStat().projectileSpeed; }
    float fullSeconds() const { return secondsFor(attack.getStat().maxDistance); }

    Point spriteAt(Point point) const {
        return attack.spritePositionForAttackPosition(point, AttackPhase::Move, attack.getViewSide());
    }

    /// Makes the straight way to the point the attack's travel distance, and gives the time it takes.
    float travelTo(Point point) const {
        // This overwrites what aheadX() reads, so the point must be worked out before the call.
        attack.setTravelDistance(from.distanceTo(point));
        return secondsFor(attack.getTravelDistance());
    }

    Action* lineTo(Point point) const { return act::moveTo(travelTo(point), spriteAt(point)); }

    Point landing() const { return {aheadX(), floorY() + (target ? std::max(target->getFloatingHeight(), 0.f) : 0)}; }
};

Action* noPath(const Flight&) {
    return nullptr;
}

Action* straight(const Flight& flight) {
    return act::moveTo(flight.secondsFor(flight.attack.getTravelDistance()),
                       flight.spriteAt({flight.aheadX(), flight.from.y}));
}

Action* lob(const Flight& flight) {
    const Point landing = flight.landing();
    return act::jumpTo(flight.travelTo(landing), flight.spriteAt(landing), kLobHeight);
}

Action* arc(const Flight& flight) {
    const Point landing = flight.landing();
    // Kept out of the call below, where the order of the arguments is not fixed: the height needs
    // the new distance. A landing 240 points ahead and 180 below is 300 away, so the arc is 100
    // high.
    const float seconds = flight.travelTo(landing);
    return act::jumpTo(seconds, flight.spriteAt(landing), flight.attack.getTravelDistance() / 3);
}

Action* drop(const Flight& flight) {
    // From y 400 over a floor at 100, the attack falls 300 points. The move is relative, so it
    // needs no conversion by spriteAt.
    const float height = flight.from.y - flight.floorY();
    flight.attack.setTravelDistance(height);
    return act::moveBy(flight.secondsFor(height), {0, -height});
}

/// This path and the lingering one carry the sprite itself, not its hit box, to the point: a boomerang comes back to
/// just where it set off.
Action* outAndBack(const Flight& flight) {
    // Each leg takes the time for the maximum distance, however short the way: 300 points at a
    // speed of 150 make 2 seconds out and 2 back.
    return act::sequence({act::moveTo(flight.fullSeconds(), {flight.aheadX(), flight.from.y}),
                          act::moveTo(flight.fullSeconds(), flight.from)});
}

Action* dive(const Flight& flight) {
    // Half the box's height above the floor puts its lower edge on the floor: a box 40 high ends
    // with its centre 20 up.
    return flight.lineTo({flight.aheadX(), flight.floorY() + flight.attack.getHitBox().size.height / 2});
}

Action* straightAndLinger(const Flight& flight) {
    Action* move = act::moveTo(flight.secondsFor(flight.attack.getTravelDistance()), {flight.aheadX(), flight.from.y});
    // Waits out the rest of the full time. At a speed of 100, with 120 points to go and a maximum
    // of 300, it moves for 1.2 seconds and lingers for 1.8.
    return act::sequence({move, act::delay(flight.fullSeconds() - move->getDuration())});
}

Action* toTargetPoint(const Flight& flight) {
    return flight.lineTo({flight.aheadX(), flight.attack.getTargetPoint().y});
}

Action* aura(const Flight& flight) {
    // The attacker may be gone by the time this runs, hence the weak reference. Following is an
    // action of its own on the carrier; the delay after it gives the path its length.
    const auto follow = [attacker = engine::WeakRef(flight.attack.getAttacker())](engine::Node* carrier) {
        if (attacker)
            carrier->runAction(ov::OVNodeFollowAction::create(
                attacker, {0, kAuraHeightShare * attacker->getAttackableRect().size.height}));
    };
    return act::sequence({act::callWithNode(follow), act::delay(flight.fullSeconds())});
}

/// From when on an attack can hit.
enum class Armed { Unchanged, AtOnce, OnDeparture, NearEnd, OnArrival, Never };

// One row of the table below. A row's place is the number of its AttackMovementType, so the rows
// must keep the order of the enum.
struct Movement {
    Action* (*path)(const Flight&);
    Armed armed;
};

/// By AttackMovementType.
constexpr std::array<Movement, 15> kMovements{{
    {noPath, Armed::Unchanged},         // None
    {straight, Armed::OnDeparture},     // Straight
    {straight, Armed::NearEnd},         // StraightHitAtEnd
    {lob, Armed::NearEnd},              // Lob
    {drop, Armed::NearEnd},             // Drop
    {arc, Armed::AtOnce},               // Arc
    {outAndBack, Armed::AtOnce},        // Boomerang
    {noPath, Armed::OnDeparture},       // InPlace
    {dive, Armed::OnArrival},           // Dive
    {straightAndLinger, Armed::AtOnce}, // StraightAndLinger
    {toTargetPoint, Armed::Unchanged},  // ToTargetPoint
    {aura, Armed::AtOnce},              // Aura
    {straight, Armed::OnDeparture},     // Spreading
    {noPath, Armed::Unchanged},         // Still
    {straight, Armed::Never},           // Harmless
}};

} // namespace

Action* createAttackMovement(OVAttack& attack, Point movePoint, const OVAttackableObject* target) {
    const auto type = static_cast<std::size_t>(attack.getStat().movementType);
    // The number comes straight from the configuration. A negative one turns into a huge unsigned
    // value, so this one comparison catches both ends.
    if (!engine::verify(type < kMovements.size(), "No such attack type."))
        return nullptr;

    const auto [makePath, armed] = kMovements[type];
    // AtOnce starts able to hit, the other rows start unable to; Unchanged leaves the attack as it
    // was.
    if (armed != Armed::Unchanged)
        attack.setIsEffective(armed == Armed::AtOnce);

    Action* path = makePath({attack, movePoint, target});
    // Holds the attack by reference, so the attack must outlive the action.
    Action* arm = act::call([&attack] { attack.setIsEffectiveTrue(); });
    switch (armed) {
    // For InPlace the path is null here.
    case Armed::OnDeparture: return act::sequence({arm, path});
    case Armed::OnArrival: return act::sequence({path, arm});
    case Armed::NearEnd:
        // A path of 2 seconds arms the attack after 1.9. The duration is read from the path, so a
        // NearEnd row must have one.
        return act::parallel({path, act::sequence({act::delay(kNearEndShare * path->getDuration()), arm})});
    // The state set above already holds for the whole flight. None and Still return null here.
    default: return path;
    }
}
