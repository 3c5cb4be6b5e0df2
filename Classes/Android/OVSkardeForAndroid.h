#pragma once

#include "Android/OVJniCallbackArg.h"
#include "Android/OVLambda.h"
#include "Base/Account/LoginFailure.h"
#include "Base/Network/Delivery.h"

namespace ov {

/// The bridge to the social platform's SDK in the Java part. Its answers do not say whom they are for, so the bridge
/// remembers one requester for each operation, the latest, and forgets it with the answer.
class OVSkardeForAndroid {
public:
    static OVSkardeForAndroid* sharedSkardeForAndroid();

    bool isLoggedIn() const;
    std::string getAccessToken() const;
    void reg();
    /// After a failed login: whether the saved account cannot be used, or only for now, rather than unreachable.
    LoginFailure getLoginFailure() const { return m_loginFailure; }

    void login(Requester target, OVLambdaDictionary::Lambda callback);
    void logout(Requester target, OVLambdaBool::Lambda callback);
    void unregister(Requester target, OVLambdaBool::Lambda callback);
    void sendMessage(std::string_view receiverId, std::string_view text, Requester target,
                     OVLambdaBool::Lambda callback);
    void getAppFriends(Requester target, OVLambdaArray::Lambda callback);
    void getNotAppFriends(Requester target, OVLambdaArray::Lambda callback);
    void getSchoolRank(Requester target, OVLambdaArray::Lambda callback);

    // The answers: an ok flag and, for some, JSON.
    void loginCallback(const OVJniCallbackArg& arg);
    void logoutCallback(const OVJniCallbackArg& arg);
    void unregisterCallback(const OVJniCallbackArg& arg);
    void sendMessageCallback(const OVJniCallbackArg& arg);
    void getAppFriendsCallback(const OVJniCallbackArg& arg);
    void getNotAppFriendsCallback(const OVJniCallbackArg& arg);
    void getSchoolRankCallback(const OVJniCallbackArg& arg);

    /// The account changed.
    void clearProfilePhotos(const OVJniCallbackArg&);

private:
    Delivery<engine::Dictionary*> m_login;
    Delivery<bool> m_logout;
    Delivery<bool> m_unregister;
    Delivery<bool> m_sendMessage;
    Delivery<engine::Array*> m_getAppFriends;
    Delivery<engine::Array*> m_getNotAppFriends;
    Delivery<engine::Array*> m_getSchoolRank;
    LoginFailure m_loginFailure = LoginFailure::NoAnswer;
};

} // namespace ov
