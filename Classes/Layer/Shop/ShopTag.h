#pragma once

/// The shop's buttons, beside those of the wares (Ware) and of the hero panel.
enum class ShopTag {
    GemGold = 19,
    Buy = 28,
    FirstOfPanel = 29,
    Home = 47,
    Fight = 48,
    Hammer,
    PressedHammer,
    HammerCount,
    FirstDifficulty,
    HammerTimer = 55,
    BuyHammer,
    PreviousMap = 59,
    NextMap,
};
