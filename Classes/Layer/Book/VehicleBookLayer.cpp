/*
 * Sorts the vehicle types for the book and collects which of them the player owns. Until a type is
 * touched, the right page shows an empty card.
 */
#include "Layer/Book/VehicleBookLayer.h"

#include "Base/Config/OVConfig.h"
#include "DataManager/UserData.h"

#include <algorithm>
#include <array>

namespace {

/// The dragons, then the Crown Guard.
constexpr std::array kLeadingTypes{13, 14, 20, 25, 6, 8, 11, 15, 17, 18, 19, 21, 23};
constexpr std::array kSecretTypes{24, 26};

std::vector<int> displayOrder(int typeCount) {
    std::vector<int> types;
    // Leading types beyond the configured count are dropped: with 22 types, 25 and 23 are left
    // out.
    std::ranges::copy_if(kLeadingTypes, std::back_inserter(types), [&](int type) { return type < typeCount; });
    for (int type = 0; type < typeCount; ++type)
        if (std::ranges::count(kLeadingTypes, type) == 0 && std::ranges::count(kSecretTypes, type) == 0)
            types.push_back(type);
    return types;
}

} // namespace

bool VehicleBookLayer::init() {
    if (!initBook("vehicleBook", "vehicle"))
        return false;
    // This placeholder gives the first flip a card to turn.
    addSprite(
        "card",
        {.tag = Tag::Card, .at = getPointForKey("card.positionEmpty"), .image = getCStringForKey("card.imageEmpty")});
    updateVehicles();
    return true;
}

void VehicleBookLayer::updateVehicles() {
    const UserData& user = *UserData::sharedUserData();
    // The owned types must be complete before addGrid, which asks isFound for each picture. The
    // slot for breeding does not count.
    for (int slot = 0; slot <= user.getMaxVehicleIndex(); ++slot)
        if (slot != user.getBreedVehicleIndex())
            m_ownedTypes.insert(user.getVehicleType(slot));

    const int typeCount = ov::config().countForKey("vehicle");
    addGrid(displayOrder(typeCount), typeCount);
}
