#pragma once

// The kinds that the run, the screens and the server share. Their numbers are stored, sent or configured: keep them.

enum class DifficultyMode { Normal = 0, Hard = 1, Hell = 2 };

/// What ended the player's run.
enum class DeathReason { None = 0, Enemy = 1, Boss = 2, RandomAttack = 3, LongJumpPit = 4, Pit = 5 };

/// The shop's consumables, in the order of the buy_item request.
enum class StoreItem { GoddessBless = 0, EmergencyJump = 1, MaxCombo = 2, PhoenixProtect = 3, EmergencyEjection = 4 };

/// What a skin is paid with.
enum class CurrencyType { Gold = 0, Gem = 1 };

/// What a gift or a challenge's reward holds; it indexes "lang.giftType". Mail has further kinds above these.
enum class GiftType {
    None = -1,
    Hammer = 0,
    Gold = 1,
    Gem = 2,
    GoddessBless = 3,
    MaxCombo = 4,
    PhoenixProtect = 5,
    EmergencyEjection = 6,
    EmergencyJump = 7,
    EggPoint = 8,
    Event = 9,
    /// The sign-in reward of day n is FirstEntry + n.
    FirstEntry = 100,
};

enum class UserDataReviewStatus { NotAsked = 0, Asked = 1, Reviewed = 2 };
