/*
 * Derives from the configuration and the user data which cards are on show, in which order and at
 * what price. The wardrobe calls these functions while it builds its cards, and nothing is cached
 * between calls.
 */
#include "Layer/Wardrobe/SkinCatalog.h"

#include "Base/Config/OVConfig.h"
#include "DataManager/UserData.h"
#include "Layer/Wardrobe/SkinInfo.h"

#include <algorithm>
#include <map>

namespace catalog {

namespace {

// A negative count becomes 0, so that loops over the skins simply do not run.
int skinCount(int character) {
    return std::max(ov::config().countForKey("character[%d].skin", character), 0);
}

} // namespace

int playableCharacterCount() {
    return std::max(ov::config().countForKey("character") - 1, 0);
}

int placeholderCount(int character) {
    // The server names the newest skin, and a damaged reply must not ask for a card for every number there is.
    constexpr int kMostPlaceholders = 20;
    const int lastKnown = skinCount(character) - 1;
    const int latest = UserData::sharedUserData()->getLatestMaxSkinIndex(character);
    // With 5 known skins lastKnown is 4. A latest skin of 6 gives 2 placeholders, 3 gives none,
    // and 1000 gives 20.
    return std::clamp(latest, lastKnown, lastKnown + kMostPlaceholders) - lastKnown;
}

std::vector<int> cardOrder(int character, bool isSelected) {
    // Sorted from the highest priority down. The priority is the key, so the skins of a character
    // need distinct ones.
    std::map<int, int, std::greater<>> byPriority;
    for (int skin = 0; skin < skinCount(character); ++skin)
        byPriority[ov::config().intForKey("character[%d].skin[%d].priority", character, skin)] = skin;

    const UserData& user = *UserData::sharedUserData();
    std::vector<int> order;
    std::vector<int> afterPlaceholders;
    for (const auto& [priority, skin] : byPriority) {
        // The selected character's owned skins come first, then the placeholders, then the rest.
        // For another character, owned skins go behind the placeholders too.
        if (isSelected && user.getIsSkinAvailable(character, skin))
            order.push_back(skin);
        else if (!user.getIsSkinInvisible(character, skin))
            afterPlaceholders.push_back(skin);
    }
    order.insert(order.end(), std::size_t(placeholderCount(character)), SkinInfo::kPlaceholder);
    order.insert(order.end(), afterPlaceholders.begin(), afterPlaceholders.end());
    return order;
}

int priceOf(int character, int skin, CurrencyType currency) {
    const char* name = currency == CurrencyType::Gold ? "gold" : "gem";
    return std::max(ov::config().intForKey("character[%d].skin[%d].%s", character, skin, name), 0);
}

bool isComingSoon(int character, int skin) {
    return ov::config().boolForKey("character[%d].skin[%d].isDisabled", character, skin);
}

} // namespace catalog
