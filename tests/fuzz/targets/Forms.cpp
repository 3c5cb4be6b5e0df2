// Each line of an input is a request of a rich new player: its name, a blank, the form and perhaps a tab and the
// "Cookie" header. The checksum is added. "$access", "$receipt", "$gift" and "$friend" stand for the access token, the
// last receipt, the newest mail and a second player. The line "wait HOURS" lets time pass.

#include "fuzz/Targets.h"
#include "protocol/HttpText.h"
#include "protocol/Json.h"
#include "service/Hooks.h"

namespace fuzz {
namespace {

using namespace server;

constexpr std::int64_t kStartSeconds = 1'800'000'000;
constexpr int kHttpOk = 200;
constexpr int kHttpNotFound = 404;
constexpr const char* kBalances[] = {"i.gold", "i.gemNumber", "i.eggPoint", "i.hammerNumber"};

/// The one server of the process.
struct World {
    // The clock holds a pointer to this object and reads `now` at each call. A World must
    // therefore stay where it was built, and a change of `now` is at once the server's time.
    World() {
        std::string error;
        const auto clock = [this] { return now; };
        service = Service::open(
            {.databaseFile = ":memory:", .configFile = QUENFALL_CONFIG_JSON, .clock = clock, .seed = 1}, error);
        require(service != nullptr, error);
        service->administer([this](Realm& realm, std::int64_t) {
            // Kept beyond this call: the pointer leads into the service's realm, so it must not be
            // used once the service is gone.
            signatures = &realm.signatures;
            for (const char* balance : kBalances)
                realm.switches.startingValues[balance] = "1000000";
        });
    }

    std::int64_t now = kStartSeconds;
    std::unique_ptr<Service> service;
    const Signatures* signatures = nullptr;
};

/// A device with an account of its own, for as long as it lives.
class Player {
public:
    // The steps build on each other: the access token identifies the device at login, login gives
    // the id, and the proof is made from the session token. Each send() signs with what is known
    // so far, so id and session token are still empty in the first checksum.
    explicit Player(World& world) : m_world(world) {
        m_accessToken = send("platform/register", {})["access_token"].asString();
        m_id = send("platform/login", {})["user_id"].asString();
        m_sessionToken = send("request_token", {})["token"].asString();
        const std::string nonce(64, 'n');
        const std::string proof = world.signatures->loginProof(m_sessionToken, "", nonce);
        require(send("authenticate", {{"account_id", m_id}, {"x", nonce}, {"y", proof}})["code"] == 1,
                "an honest player can log in");
    }

    // The server lives as long as the process, so without this each input would leave its accounts
    // to the next.
    ~Player() {
        m_world.service->administer([&](Realm& realm, std::int64_t) { realm.accounts.remove(std::stoll(m_id)); });
    }

    const std::string& id() const { return m_id; }
    const std::string& accessToken() const { return m_accessToken; }
    void setCookies(Cookies cookies) { m_cookies = std::move(cookies); }

    Json::Value send(const std::string& name, Form::Values form) {
        // The checksum is worked out before "c" is added, and so covers the form without it.
        form.emplace("c", m_world.signatures->checksum(name, Form(form), m_id, m_sessionToken));
        const Response response = m_world.service->answer(
            {.name = name, .form = Form(std::move(form)), .accessToken = m_accessToken, .cookies = m_cookies});
        // Null tells forms() that there is no such request, which is no failure, as mutated names
        // are often unknown.
        if (response.status == kHttpNotFound)
            return {};
        // Cookies that the server sets are added to the player's own and sent with the next
        // request, as a browser does.
        for (const auto& [cookie, value] : response.cookies)
            m_cookies[cookie] = value;
        Json::Value reply = parseJson(response.body);
        require(response.status == kHttpOk && reply["code"].isInt(), "a known request is answered with a code");
        return reply;
    }

    // Read straight from the realm and not through a request, so that looking at the save cannot
    // itself change it.
    SaveData save() const {
        SaveData save;
        m_world.service->administer(
            [&](Realm& realm, std::int64_t) { save = realm.accounts.loadSave(std::stoll(m_id)); });
        return save;
    }

private:
    World& m_world;
    std::string m_accessToken;
    std::string m_sessionToken;
    std::string m_id;
    Cookies m_cookies;
};

} // namespace

// Plays the lines in order against one server and compares the player's save before and after each
// answered request. Clock and accounts start afresh for each input, though the server stays.
void forms(std::string_view input) {
    static World world;
    world.now = kStartSeconds;
    Player player(world);
    std::optional<Player> other;
    std::map<std::string, std::string> words{{"$access", player.accessToken()}};
    // A second account costs a whole login, so it is made only for inputs that name it.
    if (input.find("$friend") != std::string_view::npos)
        words["$friend"] = other.emplace(world).id();

    SaveData save = player.save();
    while (!input.empty()) {
        std::string_view line = take(input, '\n');
        const std::string name(take(line, ' '));
        std::string body(take(line, '\t'));
        // The cast holds a wait between 0 and 65535 hours, so time never runs backwards within an
        // input: "wait -1" becomes 65535 hours, or 235926000 seconds, which still fits an int.
        if (name == "wait")
            world.now += std::uint16_t(parseInteger(body).value_or(0)) * 3600;
        // What is left of the line after both takes is the header. A line without one keeps the
        // cookies from before.
        if (!line.empty())
            player.setCookies(parseCookies(std::string(line)));
        // "$receipt" and "$gift" stay as plain text until a reply has supplied them.
        for (const auto& [word, value] : words)
            body = replaceAll(body, word, value);
        const std::optional<Form> form = parseForm(body);
        if (!form)
            continue;

        const Json::Value reply = player.send(name, form->values());
        if (reply.isNull())
            continue;
        if (reply.isMember("receipt"))
            words["$receipt"] = reply["receipt"].asString();
        if (!reply["gifts"].empty())
            words["$gift"] = reply["gifts"][0]["gift_id"].asString();

        // The exchange makes the new save the starting point of the next request, so a change is
        // blamed on the request that made it. Code 1 means success; any other code must leave the
        // save equal.
        const SaveData before = std::exchange(save, player.save());
        require(reply["code"] == 1 || save == before, "a refused request changes nothing");
        for (const char* balance : kBalances)
            require(save.integer(balance, 0) >= 0, "no balance falls below zero");
    }
}

} // namespace fuzz
