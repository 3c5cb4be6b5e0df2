#pragma once

#include "protocol/Signatures.h"
#include "rules/Dice.h"
#include "storage/Accounts.h"
#include "storage/Database.h"
#include "storage/Logins.h"
#include "storage/Mailbox.h"

namespace server {

/// What the operator can change while the server runs. It starts from the configuration and is not stored.
struct Switches {
    bool maintenance = false;
    bool maintenancePicture = false;
    std::string maintenanceMessage;
    std::string minimumVersion;
    /// The event page, the daily gift and the welcome mail.
    bool greetings = true;
    /// Laid over the save of each new player.
    SaveData::Values startingValues;
};

/// All that the requests of one server share.
struct Realm {
    Realm(Json::Value configuration, std::uint64_t seed) : config(std::move(configuration)), dice(seed) {}

    const Json::Value config;
    const Json::Value& economy = config["economy"];
    /// The server's own part of the configuration: its people, events, codes and texts.
    const Json::Value& content = config["server"];
    const Signatures signatures{config["network"]};

    Database database;
    Accounts accounts{database};
    Logins logins{database};
    Mailbox mailbox{database};
    Dice dice;
    /// Derives the store's receipts; see StoreKey.
    std::string storeKey;
    Switches switches{.maintenance = content["maintenance"]["closed"].asBool(),
                      .maintenancePicture = true,
                      .minimumVersion = content["minimumVersion"].asString()};
};

} // namespace server
