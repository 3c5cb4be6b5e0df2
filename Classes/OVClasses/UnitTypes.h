#pragma once

// What kind of unit something is. The numbers are those of the configuration.

/// The first three are the princesses' teams.
enum class Team { First = 0, Second = 1, Third = 2, Prince = 3, Vehicles = 4, Fourth = 5, None = 6 };

enum class UnitType { Ordinary = 0, StoryCharacter = 1, Unique = 2, Player = 4, Undecided = 5 };

enum class ObjectType { Hero = 0, Minion = 1 };

enum class ViewSide { Left = 1, Right = 2 };
