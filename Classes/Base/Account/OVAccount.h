#pragma once

#include "Base/Account/OVSkarde.h"

namespace ov {

using OVAccountSendMessageType = OVSkardeSendMessageType;

/// The player's social account, whichever platform provides it. The game talks to this class alone, so that a build
/// for another platform changes nothing but where it forwards to.
class OVAccount {
public:
    using DoneCallback = OVSkarde::DoneCallback;
    using UserCallback = OVSkarde::UserCallback;
    using ListCallback = OVSkarde::ListCallback;

    static OVAccount* sharedAccount() {
        static OVAccount instance;
        return &instance;
    }

    bool isLoggedIn() const { return platform().isLoggedIn(); }
    /// After a failed login: the saved account was refused, or set aside for good, rather than unreachable.
    LoginFailure getLoginFailure() const { return platform().getLoginFailure(); }

    /// Empty while nobody is logged in.
    std::string getId() const { return platform().getId(); }
    std::string getName() const { return platform().getName(); }
    std::string getImageUrl() const { return platform().getImageUrl(); }
    bool getIsMessageBlocked() const { return platform().getIsMessageBlocked(); }

    void login(Requester owner, UserCallback callback) { platform().login(owner, std::move(callback)); }
    void logout(Requester owner, DoneCallback callback) { platform().logout(owner, std::move(callback)); }
    void unregister(Requester owner, DoneCallback callback) { platform().unregister(owner, std::move(callback)); }

    /// Without a text, the standard one of the type is sent.
    void sendMessage(std::string_view receiverId, const std::optional<std::string>& text, OVAccountSendMessageType type,
                     Requester owner, DoneCallback callback) {
        platform().sendMessage(receiverId, text, type, owner, std::move(callback));
    }

    void getSchoolRank(Requester owner, ListCallback callback, bool forceRefresh = false) {
        platform().getSchoolRank(owner, std::move(callback), forceRefresh);
    }

    /// The friends who do not play, and those who do.
    void getNotAppFriends(Requester owner, ListCallback callback, bool forceRefresh = false) {
        platform().getNotAppFriends(owner, std::move(callback), forceRefresh);
    }

    void getAppFriends(Requester owner, ListCallback callback, bool forceRefresh = false) {
        platform().getAppFriends(owner, std::move(callback), forceRefresh);
    }

    void removeCachedData() { platform().removeCachedData(); }

private:
    static OVSkarde& platform() { return *OVSkarde::sharedSkarde(); }
};

} // namespace ov
