#pragma once

#include "protocol/Reply.h"
#include "rules/Calendar.h"
#include "rules/Garage.h"
#include "rules/Purse.h"
#include "rules/Wardrobe.h"
#include "service/Realm.h"
#include "service/Request.h"
#include "storage/Deeds.h"

namespace server {

/// One request being handled: who asks, when, and that player's data. A handler changes `account` and `save`
/// freely; they are stored if it succeeds.
struct Call {
    Realm& realm;
    const Request& request;
    const std::int64_t now;
    const Form& form = request.form;
    const Json::Value& economy = realm.economy;

    Login login;
    Account account;
    SaveData save;

    Purse purse{save, economy["hammer"], now};
    Wardrobe wardrobe{save, realm.config["character"]};
    Garage garage{save, realm.config, realm.dice};

    std::int64_t today() const { return calendar::day(now); }
    std::int64_t thisWeek() const { return calendar::week(now); }
    Deeds deeds() const { return {realm.database, account.id}; }
    std::string text(const char* name) const { return realm.content["text"][name].asString(); }
    std::string pictureUrl(const std::string& file) const { return request.origin + "/pictures/" + file; }
};

} // namespace server
