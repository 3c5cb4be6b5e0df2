#pragma once

#include <algorithm>
#include <array>

/// Ties the server's numbering of gem products to the two configured lists: gems for oneself, and gems as a gift.
struct GemProducts {
    static constexpr std::array<int, 11> gemIndexToIsGift{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0};
    /// The gifts' list in the configuration's "currency".
    static constexpr int kGiftList = 3;

    static constexpr bool isGemIndex(int gemIndex) { return gemIndex >= 0 && gemIndex < std::ssize(gemIndexToIsGift); }

    /// The product's place among those of its kind.
    static constexpr int getCurrencyIndexWithGemIndex(int gemIndex) {
        const auto product = gemIndexToIsGift.begin() + gemIndex;
        return static_cast<int>(std::count(gemIndexToIsGift.begin(), product, *product));
    }

    /// The reverse. For a place beyond the list, the result is no gem index.
    static constexpr int getGemIndexWithCurrencyIndex(bool isGift, int place) {
        int gemIndex = 0;
        while (isGemIndex(gemIndex) && (gemIndexToIsGift[gemIndex] != isGift || place-- > 0))
            ++gemIndex;
        return gemIndex;
    }
};
