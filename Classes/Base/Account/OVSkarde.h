#pragma once

#include "Base/Account/LoginFailure.h"
#include "Base/Network/Delivery.h"
#include "Base/Network/ReplyCache.h"

#include <optional>

namespace ov {

/// Chooses the text of a message that is sent without one.
enum class OVSkardeSendMessageType { Gift = 0, Hammer = 1, Invitation = 2, Resurrection = 3 };

/// The social platform: who is logged in, and that player's lists of friends, each cached for an hour. The platform
/// serves one requester for each operation; a second call before the answer takes the place of the first.
class OVSkarde : public ReplyCache {
public:
    using DoneCallback = std::function<void(bool ok)>;
    /// Both get null on failure.
    using UserCallback = std::function<void(engine::Dictionary* user)>;
    using ListCallback = std::function<void(engine::Array* people)>;

    static OVSkarde* sharedSkarde();

    /// Whether the platform remembers a user, who may not have logged in since the launch.
    bool isLoggedIn() const;
    std::string getAccessToken() const;
    /// Opens the platform's sign-up.
    void reg();
    /// After a failed login: whether the saved account could not be used, for now or for good, or the platform could
    /// not be asked.
    LoginFailure getLoginFailure() const;

    /// Null, and the texts empty, while nobody is logged in.
    engine::Dictionary* getUser() const { return m_user.dictionary(); }
    void setUser(engine::Dictionary* user) { m_user = user; }
    std::string getId() const { return m_user.text("user_id"); }
    std::string getName() const { return m_user.text("nickname"); }
    std::string getImageUrl() const { return m_user.text("profile_image_url"); }
    bool getIsMessageBlocked() const { return !m_user || m_user.flag("message_blocked"); }

    void login(Requester owner, UserCallback callback);
    void logout(Requester owner, DoneCallback callback);
    void unregister(Requester owner, DoneCallback callback);

    void sendMessage(std::string_view receiverId, const std::optional<std::string>& text, OVSkardeSendMessageType type,
                     Requester owner, DoneCallback callback);

    void getSchoolRank(Requester owner, ListCallback callback, bool forceRefresh = false);
    void getNotAppFriends(Requester owner, ListCallback callback, bool forceRefresh = false);
    void getAppFriends(Requester owner, ListCallback callback, bool forceRefresh = false);

    void removeCachedData() { clear(); }

private:
    DoneCallback forgettingUser(DoneCallback callback);

    /// Answers from the cache and gives nothing, or gives the callback with which to ask the platform.
    ListCallback serveOrWrap(const char* key, Requester owner, ListCallback callback, bool forceRefresh);

    Record m_user;
};

} // namespace ov
