#pragma once

#include "engine/scene/Node.h"

class OVAttack;
class OVCharacter;

/// The run layer as the actors see it. The player and her attacks live in the layer itself, in screen coordinates;
/// whatever belongs to the world is drawn in one of its two scrolling nodes.
class Battlefield {
public:
    virtual ~Battlefield() = default;

    virtual engine::Node* getForegroundNode() const = 0;
    virtual engine::Node* getBackgroundNode() const = 0;

    /// Launches an attack that a unit of our side has made by itself.
    virtual void attackToEnemyStarted(OVCharacter* attacker, OVAttack* attack) = 0;

    /// Null for any other node.
    static Battlefield* of(engine::Node* node) { return dynamic_cast<Battlefield*>(node); }

    /// Any other parent stands in for its own scrolling nodes.
    static engine::Node* foregroundOf(engine::Node* parent) {
        return of(parent) ? of(parent)->getForegroundNode() : parent;
    }
    static engine::Node* backgroundOf(engine::Node* parent) {
        return of(parent) ? of(parent)->getBackgroundNode() : parent;
    }
};
