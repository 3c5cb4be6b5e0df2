/*
 * Turns configured entries into stored accounts for the computer's rivals and invitees, and makes
 * up the face and name of a new player. Each kind is replaced as a whole, while a newcomer is only
 * returned for the caller to store.
 */
#include "service/Cast.h"

#include <limits>

namespace server {

namespace {

// Ids count up from a fixed start for each kind, so the third rival is always 1003.
constexpr AccountId kFirstRivalId = 1001;
constexpr AccountId kFirstInviteeId = 500001;
// Later than any real time, so that an entry that is not dormant does not age into absence.
constexpr std::int64_t kAlwaysAround = std::numeric_limits<std::int64_t>::max();

} // namespace

void castFriends(Realm& realm, AccountKind kind, const Json::Value& entries) {
    // The old accounts must go first, since the new ones take the same ids. This also clears the
    // tail when the new list is shorter.
    realm.accounts.removeAll(kind);
    AccountId id = kind == AccountKind::Rival ? kFirstRivalId : kFirstInviteeId;
    for (const Json::Value& entry : entries) {
        // Without a vehicle the type is -1, and the loadout's slot becomes -1 as well; otherwise
        // the slot is 0.
        const int vehicleType = entry.get("vehicle", -1).asInt();
        Account account{.id = id++,
                        .kind = kind,
                        .nickname = entry["name"].asString(),
                        .portrait = entry["portrait"].asString(),
                        .school = entry["school"].asString(),
                        .seenAt = entry["dormant"].asBool() ? 0 : kAlwaysAround,
                        .acceptsGifts = entry.get("acceptsGifts", true).asBool(),
                        .title = entry.get("title", -1).asInt(),
                        .bestScore = entry["score"].asInt(),
                        .schoolScore = entry["score"].asInt(),
                        .swingPercent = entry["swingPercent"].asInt(),
                        .loadout = {.character = entry["character"].asInt(),
                                    .skin = entry["skin"].asInt(),
                                    .level = entry.get("level", 1).asInt(),
                                    .vehicleSlot = vehicleType < 0 ? -1 : 0,
                                    .vehicleType = vehicleType}};
        realm.accounts.store(account);
    }
}

void castConfiguredFriends(Realm& realm) {
    castFriends(realm, AccountKind::Rival, realm.content["rivals"]);
    castFriends(realm, AccountKind::Invitee, realm.content["invitees"]);
}

Account castNewcomer(Realm& realm) {
    const Json::Value& newcomers = realm.content["newcomers"];
    // Picked once, so that the portrait belongs to the name.
    const Json::Value& face = realm.dice.pick(newcomers["faces"]);
    return {.nickname = realm.dice.pick(newcomers["adjectives"]).asString() + " " + face["name"].asString(),
            .portrait = face["portrait"].asString(),
            .school = newcomers["school"].asString()};
}

} // namespace server
