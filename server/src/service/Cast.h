#pragma once

#include "service/Realm.h"

namespace server {

/// Replaces the computer's rivals, or its friends to invite, by entries shaped like those of the configuration.
/// A place in the list keeps its account id, so what players have sent to it stays on record.
void castFriends(Realm& realm, AccountKind kind, const Json::Value& entries);
void castConfiguredFriends(Realm& realm);

/// An unstored account for a new device, under a made-up name.
Account castNewcomer(Realm& realm);

} // namespace server
