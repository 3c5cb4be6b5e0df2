#pragma once

/// The nodes of the options dialog and its two pages. A setting's button is named after what a touch on it brings.
enum class OptionTag {
    Close = 1,
    GameTab,
    GameTabChosen,
    AccountTab,
    AccountTabChosen,
    CreditTab,
    Copy,

    GamePage = 8,
    MusicOn,
    MusicOff,
    PushOn,
    PushOff,
    EffectOn,
    EffectOff,
    TipOn,
    TipOff,
    ResolutionHigh,
    ResolutionLow,
    DifficultyEasy,
    DifficultyHard,
    DifficultyHell,
    AttackRight,
    AttackLeft,
    Tutorial,
    PrinceName,
    PrinceNameLabel,

    AccountPage = 27,
    CustomerPage,
    Review, ///< No button has it at present.
    Logout,
    Leave, ///< No button has it at present.
    ScrollBarTrack,
    ScrollBar,
    GiftCode,
};
