#pragma once

// What the run tells the heads-up layer about. The numbers index pictures and texts of the configuration.

enum class UIButtonType { Option = 0, Attack = 1, Jump = 2 };

/// The store items that show an icon for as long as the player holds them.
enum class ItemIcon { EmergencyJump = 0, MaxCombo = 1, EmergencyEjection = 2, GoddessBless = 3 };

enum class GoddessBlessEffectType { Gem = 0, Item = 1, LongCoin = 2, HyperFlight = 3, ComboMiss = 4 };
inline constexpr int kGoddessBlessEffectCount = 5;

enum class PresentType { Gold = 0, Gem = 1 };

enum class ItemMessage {
    Magnet = 0,
    HyperFlight = 1,
    PowerUp = 2,
    EmergencyJump = 3,
    MaxCombo = 4,
    Phoenix = 5,
    EmergencyEjection = 6,
    EmergencyJumpRestored = 7,
};
