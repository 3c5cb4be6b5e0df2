#include "DataManager/UserData.h"

#include "engine/core/Text.h"

namespace {

bool hasTypePrefix(std::string_view key) {
    return key.size() >= 2 && key[1] == '.' && std::string_view("fbis").find(key[0]) != std::string_view::npos;
}

} // namespace

UserData* UserData::sharedUserData() {
    static auto* const instance = new UserData;
    return instance;
}

UserData::UserData()
    : Purse(store()), Roster(store()), Garage(store()), ChallengeProgress(store()), AccountData(store()) {
    setIsGuestMode(true);
}

void UserData::update(const engine::Dictionary* userData) {
    if (getIsGuestMode() || !userData)
        return;
    for (const std::string& key : userData->keys())
        if (const auto* value = userData->get<engine::Text>(key); value && hasTypePrefix(key))
            setStringForKey(key, value->str());
    m_isHomeLastRanking = true;
}

void UserData::reset(bool all) {
    if (getIsGuestMode())
        return;
    if (all) {
        for (const std::string& key : deviceStore().getKeys())
            if (hasTypePrefix(key) && key != kVersionKey)
                deviceStore().removeObjectForKey(key);
    }
    removeKeys([](std::string_view key) { return hasTypePrefix(key) && key != kRevisionKey; });
}
