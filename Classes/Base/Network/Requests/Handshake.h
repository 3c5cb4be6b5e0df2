#pragma once

#include "Base/Network/Requests/RequestFamily.h"

namespace ov {

enum class VersionStatus { NoConnection = -1, Outdated = 0, Ok = 1, Maintenance = 2 };

/// The way in: announcing the launch, the version check, the signed login and the load of the player's whole state.
/// None of these needs a connection.
class Handshake : protected RequestFamily {
public:
    using LoginCallback = std::function<void(bool ok, const std::string& message)>;
    using StateCallback = std::function<void(engine::Dictionary* userData, const std::string& message)>;
    /// Shows the picture at an address as a page, and calls `closed` when the player has closed it.
    using PageOpener = std::function<void(const std::string& url, std::function<void()> closed)>;

    void open();

    /// Shows the server's message or its maintenance notice, if there is one, before it answers. `url` is where an
    /// outdated program can be updated. The callback is called whether the owner is live or not.
    void checkVersion(Requester owner, std::function<void(VersionStatus status, const std::string& url)> callback);

    /// The screens above supply the maintenance page; without one, the notice is an alert.
    static void setMaintenancePageOpener(PageOpener opener);

    /// Logs in as the platform's user and fills UserData and the challenges. A failure's message is for the player.
    void connect(Requester owner, LoginCallback callback);

    // The two halves of `connect`; their messages name the step that failed.
    void authenticate(LoginCallback callback);
    void getAll(StateCallback callback);

protected:
    explicit Handshake(Client& client) : RequestFamily(client) {}

private:
    void proveLogin(const std::string& token, LoginCallback finish);
    void receiveState(const Record& reply, const engine::Array* friends, const StateCallback& callback);
};

} // namespace ov
