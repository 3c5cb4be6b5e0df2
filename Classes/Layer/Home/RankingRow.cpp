/*
 * Turns a player's row into what the rankings display: the look, the title and whether the row is
 * the player's own. Indices from the server are checked against the counts in the config before
 * they are used as keys.
 */
#include "Layer/Home/RankingRow.h"

#include "Base/Account/OVAccount.h"
#include "Base/App/Formulas.h"
#include "Base/Config/OVConfig.h"
#include "DataManager/UserData.h"

namespace {

bool isBelow(int index, int count) {
    return index >= 0 && index < count;
}

} // namespace

PlayerLook PlayerLook::own() {
    const UserData& user = *UserData::sharedUserData();
    const int character = user.getCharacterIndex();
    return {character, app::conf::getBaseSkin(character, user.getSkinIndex()),
            user.getVehicleType(user.vehicleIndex())};
}

// A skin is numbered within its character, so it is not read when the character is unknown, and
// both stay 0. A vehicle below 0 passes as none: with 5 vehicles, 7 becomes 0 but -1 stays -1.
PlayerLook PlayerLook::of(const ov::Record& run) {
    PlayerLook look;
    if (const int character = run.integer("character_index");
        isBelow(character, ov::config().countForKey("character"))) {
        const int skin = run.integer("skin_index");
        const bool isKnown = isBelow(skin, ov::config().countForKey("character[%d].skin", character));
        look.character = character;
        look.skin = app::conf::getBaseSkin(character, isKnown ? skin : 0);
    }
    if (const int vehicle = run.integer("vehicle_type"); vehicle < ov::config().countForKey("vehicle"))
        look.vehicle = vehicle;
    return look;
}

bool isOwnRow(const ov::Record& row) {
    return row.text("account_id") == ov::OVAccount::sharedAccount()->getId();
}

// The player's own title comes from `UserData`, whatever the row says. -1 fails the range check
// and so leads to `noTitleKey`.
std::string titleOf(const ov::Record& row, bool isOwn, std::string_view noTitleKey) {
    int title = row.has("title_index") ? row.integer("title_index") : -1;
    if (isOwn)
        title = UserData::sharedUserData()->getChallengeTitleIndex();
    return isBelow(title, ov::config().countForKey("challengeTitle"))
               ? ov::config().stdStringForKey("challengeTitle[%d]", title)
               : ov::text(noTitleKey);
}
