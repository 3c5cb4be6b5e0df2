#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {

struct Options {
    /// Created when missing. ":memory:" keeps nothing.
    std::filesystem::path databaseFile;
    /// The merged configuration: prices, rewards, rivals and the protocol's constants.
    std::filesystem::path configFile;
    /// The built resources, from which portraits and event pictures are served.
    std::filesystem::path resourceFolder;
    std::string host = "127.0.0.1";
    /// 0 picks a free port.
    int port = 0;
    /// UTC seconds, asked from the server's threads. The system's clock when empty.
    std::function<std::int64_t()> clock;
    /// Fixes what eggs, hybrids and breeding give. Tokens never depend on it.
    std::optional<std::uint64_t> seed;
};

/// A player's saved values under the client's keys: {"i.gold", "500"}.
using UserData = std::map<std::string, std::string>;

/// What the store has sold to one buyer, and how much of it the game has credited.
struct Receipts {
    int sold = 0;
    int credited = 0;
};

/// A computer-played friend, or someone to invite.
struct Friend {
    std::string name;
    /// Of this week and of the last.
    int score = 0;
    bool dormant = false;
    bool acceptsGifts = true;
};

/// What a test may do to a running server, from any thread. None of it can be reached over the network.
/// A request is named by its path without the first slash ("buy_gold", "platform/login"); "" names all.
class TestHooks {
public:
    virtual ~TestHooks() = default;

    /// The next `count` such requests do their work, and the connection breaks before the reply.
    virtual void dropReplies(const std::string& request, int count = 1) = 0;
    /// The connection of the next `count` such requests breaks before they do anything. 0 ends it.
    virtual void dropRequests(const std::string& request, int count = 1) = 0;
    /// The next `count` such requests do nothing and are answered with this result code.
    virtual void refuseRequests(const std::string& request, int code, int count = 1) = 0;
    /// The next `count` such requests do nothing and are answered with this text, as by a broken or a strange server.
    virtual void answerRequests(const std::string& request, const std::string& text, int count = 1) = 0;
    /// The next `count` such requests do their work and then wait, in real time.
    virtual void delayReplies(const std::string& request, std::chrono::milliseconds delay, int count = 1) = 0;
    /// How many such requests have arrived.
    virtual int requestCount(const std::string& request) = 0;

    /// Closes the game. The version check then shows the message or, if asked, the maintenance picture.
    virtual void setMaintenance(bool closed, const std::string& message = {}, bool withPicture = false) = 0;
    virtual void setMinimumVersion(const std::string& version) = 0;
    /// Off: a login brings no event page (so no sign-in), no daily gift and no welcome mail.
    virtual void setGreetings(bool on) = 0;
    /// Every player gets "login required" until the next handshake.
    virtual void endSessions() = 0;

    /// The account ids of the human players, oldest first.
    virtual std::vector<std::string> players() = 0;
    virtual UserData userData(const std::string& accountId) = 0;
    virtual Receipts receipts(const std::string& accountId) = 0;
    /// Overwrites the given values, which the client sees at its next login.
    /// An empty id sets what players who have not logged in yet will start with.
    virtual void setUserData(const std::string& accountId, const UserData& values) = 0;
    /// Sets the score of this week and the best score.
    virtual void setScore(const std::string& accountId, int score) = 0;
    /// Mails a gift of type 0 to 8, or for type 9 the event whose id is `amount`.
    virtual void sendMail(const std::string& accountId, int type, int amount, const std::string& message = {}) = 0;
    /// Replaces the computer rivals.
    virtual void setRivals(const std::vector<Friend>& rivals) = 0;
    /// Replaces the friends who do not play yet.
    virtual void setInvitees(const std::vector<Friend>& invitees) = 0;
    /// Adds human players with random scores, for measuring.
    virtual void addPlayers(int count) = 0;
};

/// The game server, the social platform and the sandbox store on one HTTP port; see docs/protocol.md.
/// It serves from threads of its own until it is stopped or destroyed.
class Server {
public:
    /// Returns once the port takes connections; null, with the reason in `error`, when it cannot start.
    static std::unique_ptr<Server> start(const Options& options, std::string* error = nullptr);
    virtual ~Server() = default;

    /// "http://host:port", without a trailing slash.
    virtual std::string baseUrl() const = 0;
    virtual int port() const = 0;
    /// Finishes the requests under way and closes the port.
    virtual void stop() = 0;
    virtual TestHooks& hooks() = 0;
};

} // namespace server
