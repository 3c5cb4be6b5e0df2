#pragma once

#include "engine/actions/Action.h"

class OVAttack;
class OVAttackableObject;

/// The action that carries an attack from its move point as its movement type says, or null for one that stays. It
/// also settles from when on the attack can hit, and how far it travels.
engine::Action* createAttackMovement(OVAttack& attack, engine::Point movePoint, const OVAttackableObject* target);
