#pragma once

// What kind of unit something is. The numbers are those of the configuration.

/// The first three are the princesses' teams.
enum class Team { First = 0, Second = 1, Third = 2, Prince = 3, Vehicles = 4, Fourth = 5, None = 6 };

enum class UnitType { Ordinary = 0, StoryCharacter = 1, Unique = 2, Player = 4, Undecided = 5 };

enum class ObjectType { Hero = 0, Minion = 1 };

enum class ViewSide { Left = 1, Right = 2 };

/// -1 facing left, +1 facing right.
constexpr float signOf(ViewSide side) {
    return side == ViewSide::Left ? -1.f : 1.f;
}

enum class ActionStatus { None = 0, Walking = 1, Fighting = 2, Dying = 3, KnockedOut = 4, HitMotion = 5 };

/// What an enemy has made up its mind to do.
enum class BehaviourState { Idle = 0, GapWarned = 1, SuddenAttackPending = 2, DodgePending = 3 };

/// The emoticon over a unit's head.
enum class AuxEffect { None = 0, Angry, Cold, Exclamation, Hammer, Heart, Night, Question, Skull, Sleeping };

/// Only a puff shows anything.
enum class DieType { Puff = 0, Vehicle = 2 };

/// The frame animations of a unit that is drawn from a sheet.
enum class UnitMotionType { Walk = 0, Run, Knocked, Frightened, Hit };

/// The part of a blow that a voice goes with.
enum class AnimPart { Main = 0, Pre = 1, Post = 2 };

enum class DustType { Jump = 0, DoubleJump = 1, Landing = 2, Running = 3 };

/// What an item shows on the player.
enum class ItemEffect { Magnet = 0, HyperFlight = 1, PowerUp = 2, PickUp = 3, Phoenix = 4 };
