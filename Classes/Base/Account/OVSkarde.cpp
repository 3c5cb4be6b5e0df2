/*
 * Stands between the game and the Java bridge, and keeps what the bridge does not: the user in
 * m_user and the lists of people in the reply cache. Login, logout and unregister wrap the
 * caller's callback, so that the user is stored or forgotten before the caller hears of it. The
 * three list calls share serveOrWrap, which either answers from the cache or returns the callback
 * to hand to the bridge.
 */
#include "Base/Account/OVSkarde.h"

#include "Android/OVSkardeForAndroid.h"
#include "Base/Config/OVConfig.h"
#include "Base/Network/Form.h"
#include "DataManager/UserData.h"

namespace ov {
namespace {

OVSkardeForAndroid& bridge() {
    return *OVSkardeForAndroid::sharedSkardeForAndroid();
}

std::string standardText(OVSkardeSendMessageType type) {
    // Gift and Hammer have no case of their own and share the daily gift text.
    switch (type) {
    case OVSkardeSendMessageType::Invitation: return text("lang.OVAccount.sendMessage.invite");
    case OVSkardeSendMessageType::Resurrection: return UserData::sharedUserData()->getResurrectionAccountMessage();
    default: return text("lang.OVAccount.sendMessage.dailyGift");
    }
}

} // namespace

OVSkarde* OVSkarde::sharedSkarde() {
    static auto* const instance = new OVSkarde;
    return instance;
}

bool OVSkarde::isLoggedIn() const {
    return bridge().isLoggedIn();
}

std::string OVSkarde::getAccessToken() const {
    return bridge().getAccessToken();
}

void OVSkarde::reg() {
    bridge().reg();
}

LoginFailure OVSkarde::getLoginFailure() const {
    return bridge().getLoginFailure();
}

void OVSkarde::login(Requester owner, UserCallback callback) {
    bridge().login(owner, [=, this](engine::Dictionary* user) {
        // Stored first, so that getId and getName already answer for the new user inside the
        // callback. A null user leaves m_user as it was.
        if (user)
            setUser(Form().with(user).dictionary());
        if (callback)
            callback(user);
    });
}

OVSkarde::DoneCallback OVSkarde::forgettingUser(DoneCallback callback) {
    return [=, this](bool ok) {
        // A failed logout or unregister keeps the user. The cached lists are not touched here;
        // removeCachedData clears those.
        if (ok)
            setUser(nullptr);
        if (callback)
            callback(ok);
    };
}

void OVSkarde::logout(Requester owner, DoneCallback callback) {
    bridge().logout(owner, forgettingUser(std::move(callback)));
}

void OVSkarde::unregister(Requester owner, DoneCallback callback) {
    bridge().unregister(owner, forgettingUser(std::move(callback)));
}

void OVSkarde::sendMessage(std::string_view receiverId, const std::optional<std::string>& text,
                           OVSkardeSendMessageType type, Requester owner, DoneCallback callback) {
    // A text that is present but empty is sent as it is; only a missing one brings in the standard
    // text.
    bridge().sendMessage(receiverId, text ? *text : standardText(type), owner, std::move(callback));
}

OVSkarde::ListCallback OVSkarde::serveOrWrap(const char* key, Requester owner, ListCallback callback,
                                             bool forceRefresh) {
    const Delivery deliver(owner, std::move(callback));
    // A forced refresh skips only this reading of the cache; its answer is still stored below.
    if (auto* people = fresh<engine::Array>(key); people && !forceRefresh) {
        deliver(people);
        return {};
    }
    return [=, this](engine::Array* people) {
        // A failure is passed on as null but not stored, so it does not replace an earlier list.
        if (people)
            store(key, people);
        deliver(people);
    };
}

void OVSkarde::getSchoolRank(Requester owner, ListCallback callback, bool forceRefresh) {
    // After an answer from the cache the returned function is empty and tests false, so the bridge
    // is not asked.
    if (auto receive = serveOrWrap("getSchoolRank", owner, std::move(callback), forceRefresh))
        bridge().getSchoolRank(owner, std::move(receive));
}

void OVSkarde::getNotAppFriends(Requester owner, ListCallback callback, bool forceRefresh) {
    if (auto receive = serveOrWrap("getNotAppFriends", owner, std::move(callback), forceRefresh))
        bridge().getNotAppFriends(owner, std::move(receive));
}

void OVSkarde::getAppFriends(Requester owner, ListCallback callback, bool forceRefresh) {
    if (auto receive = serveOrWrap("getAppFriends", owner, std::move(callback), forceRefresh))
        bridge().getAppFriends(owner, std::move(receive));
}

} // namespace ov
