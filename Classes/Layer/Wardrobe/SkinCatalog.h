#pragma once

#include "DataManager/GameTypes.h"

#include <vector>

/// What the wardrobe and the character picker have on show.
namespace catalog {

/// The last configured character is the prince, whom nobody plays.
int playableCharacterCount();

/// How many of a character's skins the server knows and this version of the game does not.
int placeholderCount(int character);

/// A character's skins in the order of their cards, with SkinInfo::kPlaceholder for each unknown one.
std::vector<int> cardOrder(int character, bool isSelected);

/// 0 when the skin is not sold for that currency.
int priceOf(int character, int skin, CurrencyType currency);

bool isComingSoon(int character, int skin);

} // namespace catalog
