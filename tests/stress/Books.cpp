/*
 * Takes snapshots of a player's goods from the running game and from the server's stored data, so
 * that the two can be compared. Both readers go through the same key list in the same order, so
 * equal positions in two snapshots mean the same item. A mismatch ends the process through fail,
 * with both sides spelled out.
 */
#include "stress/Books.h"

#include "Base/Account/OVAccount.h"
#include "Base/Network/OVNetwork.h"
#include "DataManager/UserData.h"
#include "engine/core/Text.h"
#include "stress/Launch.h"

#include <fmt/format.h>

namespace stress {

Books Books::ofGame() {
    const UserData& data = *UserData::sharedUserData();
    Books books{engine::parseInt64(ov::OVAccount::sharedAccount()->getId()), data.getRevision()};
    std::ranges::transform(kKeys, books.goods.begin(), [&](const char* key) { return data.getIntegerForKey(key); });
    return books;
}

Books Books::ofServer(server::TestHooks& server, std::int64_t account) {
    server::UserData saved = server.userData(std::to_string(account));
    Books books{account, engine::parseInt(saved["i.revision"])};
    std::ranges::transform(kKeys, books.goods.begin(), [&](const char* key) { return engine::parseInt(saved[key]); });
    return books;
}

std::string Books::describe() const {
    return fmt::format("account {} at revision {} with gold, gems, egg points and items {}", account, revision,
                       fmt::join(goods, " "));
}

// The comparison covers account and revision too, so equal goods at different revisions still
// fail.
void Books::requireEqual(const Books& other, std::string_view ownName, std::string_view otherName) const {
    if (*this != other)
        fail(fmt::format("{} has {}, but {} has {}", ownName, describe(), otherName, other.describe()));
}

// A connection alone is not enough, since a guest can have one too.
bool isLoggedIn() {
    return ov::OVNetwork::sharedNetwork()->isConnected() && !UserData::sharedUserData()->getIsGuestMode();
}

} // namespace stress
