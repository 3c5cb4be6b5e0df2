#pragma once

#include "Base/Network/OVNetwork.h"
#include "DataManager/UserData.h"
#include "support/GameTest.h"

#include <deque>

/// A game test for a player with an account. Requests are made with `owner()` and `done()`:
///
///     logIn({{"i.gemNumber", "100"}});
///     network().buyGold(0, owner(), done());
///     EXPECT_EQ(result(), ov::ResultCode::Ok);
///     expectInSyncWithServer();
class OnlineTest : public GameTest {
protected:
    /// The server's greetings are off, so the mailbox starts empty and there is no daily gift.
    void beforeLaunch() override { serverHooks().setGreetings(false); }

    static ov::OVNetwork& network() { return *ov::OVNetwork::sharedNetwork(); }
    static UserData& data() { return *UserData::sharedUserData(); }
    static std::string accountId();
    /// Always live.
    static ov::Requester owner() { return &network(); }

    /// Logs in to the platform and the server. A new player starts with the given values, under UserData's keys.
    void logIn(const server::UserData& belongings = {});
    void logInToPlatform();
    /// The failure's message; empty on success.
    std::string connect();

    /// A callback for any request whose first result is a code.
    auto done() {
        return [this](ov::ResultCode code, const auto&...) { m_results.push_back(code); };
    }

    /// Waits for the requests under way, and takes the oldest code that `done()` was given.
    std::optional<ov::ResultCode> result();
    /// The same without waiting.
    std::optional<ov::ResultCode> takeResult();

    /// The device's data must be what a new load of the whole state would give.
    void expectInSyncWithServer();

    /// With Java held, answers the request made last in place of the server.
    static void answerLastRequest(const std::string& reply);

private:
    std::deque<ov::ResultCode> m_results;
};
