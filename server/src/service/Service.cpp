/*
 * Takes a request from its name to a finished reply, and starts the server's state from the
 * configuration and the database. One mutex guards the realm, so requests and operator changes
 * take turns, each inside one database transaction. A request is admitted first, then its fields
 * are checked, then a repeat or a stale device is caught, and only then does the handler run.
 * Changes are committed before the reply is built, and a database failure replaces the reply with
 * a server error.
 */
#include "service/Service.h"

#include "protocol/Crypto.h"
#include "service/Cast.h"
#include "service/WriteLog.h"
#include "storage/Schema.h"
#include "storage/StoreKey.h"

#include <fmt/format.h>

#include <ctime>
#include <fstream>
#include <sstream>

namespace server {

namespace {

constexpr int kNotFound = 404;
constexpr int kServerError = 500;
constexpr int kClosed = 503;

// A file that cannot be opened reads as empty text; open then turns down the result if it is not
// an object with the needed sections.
Json::Value readConfig(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return parseJson(text.str());
}

} // namespace

// Returns null and fills error when the configuration or the database cannot be used. Each step
// runs only while problem is empty, so the message names the first failure.
std::unique_ptr<Service> Service::open(const Options& options, std::string& error) {
    Json::Value config = readConfig(options.configFile);
    if (!config.isObject() || !config.isMember("network") || !config.isMember("economy") ||
        !config.isMember("server")) {
        error = fmt::format("{} is not the game's configuration", options.configFile.string());
        return nullptr;
    }

    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<Service> service(new Service(options, std::move(config)));
    Database& database = service->m_realm.database;
    std::string problem = database.open(options.databaseFile) ? prepareSchema(database) : database.error();
    if (problem.empty())
        service->m_realm.storeKey = loadStoreKey(options.databaseFile, problem).value_or("");
    const auto setTheStage = [](Realm& realm, std::int64_t) {
        // Those whose device never got to tell the game that they had left.
        realm.accounts.removeAll(AccountKind::Leaving);
        castConfiguredFriends(realm);
    };
    // Going through administer puts the removal and the casting into one transaction: a failed
    // start leaves neither half done.
    if (problem.empty() && !service->administer(setTheStage))
        problem = database.error();
    if (!problem.empty()) {
        error = fmt::format("cannot use the database {}: {}", options.databaseFile.string(), problem);
        return nullptr;
    }
    return service;
}

// Without a clock in the options the system time is used, and without a seed a random one; a given
// seed makes the dice repeatable.
Service::Service(const Options& options, Json::Value config)
    : m_clock(options.clock ? options.clock : [] { return std::int64_t(std::time(nullptr)); }),
      m_realm(std::move(config), options.seed.value_or(std::random_device()())) {
    for (const auto topic : {accountEndpoints, challengeEndpoints, dailyEndpoints, friendEndpoints, invitationEndpoints,
                             mailEndpoints, platformEndpoints, rankingEndpoints, runEndpoints, sessionEndpoints,
                             shopEndpoints, storeEndpoints, vehicleEndpoints}) {
        // The first endpoint of a name stays; emplace ignores a later one with the same name.
        for (const Endpoint& endpoint : topic())
            m_endpoints.emplace(endpoint.name, endpoint);
    }
}

Response Service::answer(const Request& request) {
    // Looked up before locking, which works because the map is filled in the constructor and not
    // changed afterwards.
    const auto found = m_endpoints.find(request.name);
    if (found == m_endpoints.end())
        return {.status = kNotFound};
    const Endpoint& endpoint = found->second;

    const std::scoped_lock lock(m_mutex);
    if (m_realm.switches.maintenance && endpoint.access >= Access::Session)
        return {.status = kClosed};

    Database::Transaction transaction(m_realm.database);
    Call call{.realm = m_realm, .request = request, .now = m_clock()};
    Response response;
    Reply reply = admitAndHandle(endpoint, call, response.cookies);
    // Any other code leaves the transaction open, and its destructor rolls back what the handler
    // wrote. The refusal itself still goes out with status 200 and its code in the body.
    if (reply.code == Code::Ok)
        transaction.commit();
    // Checked after the commit, so that a failed commit is also reported instead of a success.
    if (reportFailure())
        return {.status = kServerError};

    reply.fields["code"] = int(reply.code);
    reply.fields["timestamp"] = call.now;
    response.body = writeJson(reply.fields);
    return response;
}

// The transaction covers the database only: a change to the realm's switches stays even if this
// returns false. The mutex is not recursive, so the change must not call answer or administer
// itself.
bool Service::administer(const std::function<void(Realm&, std::int64_t)>& change) {
    const std::scoped_lock lock(m_mutex);
    Database::Transaction transaction(m_realm.database);
    change(m_realm, m_clock());
    transaction.commit();
    return !reportFailure();
}

Reply Service::admitAndHandle(const Endpoint& endpoint, Call& call, Cookies& cookies) {
    if (!admit(endpoint, call))
        return Code::LoginRequired;
    for (const Field& field : endpoint.fields) {
        if (!call.form.satisfies(field))
            return {endpoint.malformed, {{"error", "bad parameter " + field.name}}};
    }

    WriteLog log(call);
    // Comes before the staleness check, because a device that repeats a write is itself one reply
    // behind. With the counter at 8 and the cookie at 7, the same request gets the stored reply,
    // while a different one goes on to that check.
    if (const auto earlier = log.earlierReply(endpoint.write)) {
        cookies = log.cookiesAfter(endpoint.write);
        return *earlier;
    }
    if ((endpoint.write == Write::Revised || endpoint.write == Write::Missable) && log.isDeviceStale())
        return Code::LoginRequired;

    const Account accountBefore = call.account;
    const SaveData saveBefore = call.save;
    Reply reply = endpoint.handle(call);
    if (reply.code != Code::Ok)
        return reply;

    // Must precede storeSave below, since record advances the counter inside call.save.
    if (endpoint.write != Write::Uncounted)
        log.record(endpoint.write, reply);
    cookies = reply.fields.isMember("user_data") ? log.allCookies() : log.cookiesAfter(endpoint.write);
    // The account goes first: store gives an id to an account without one, and the save is filed
    // under that id.
    if (call.account != accountBefore)
        m_realm.accounts.store(call.account);
    if (call.save != saveBefore)
        m_realm.accounts.storeSave(call.account.id, call.save);
    return reply;
}

// Fills the call only after the last check has passed, so a refused call keeps its empty login,
// account and save.
bool Service::admit(const Endpoint& endpoint, Call& call) {
    if (endpoint.access == Access::Anyone)
        return true;

    const Request& request = call.request;
    const auto login = m_realm.logins.find(request.accessToken);
    const auto account = login ? m_realm.accounts.find(login->account) : std::nullopt;
    // A leaving account may still send the request that completes its departure, and nothing else.
    if (!account || (account->kind == AccountKind::Leaving && !request.name.ends_with("unregister")))
        return false;
    if (endpoint.access >= Access::Session && login->sessionSalt.empty())
        return false;
    if (endpoint.access == Access::Signed) {
        const Signatures& signatures = m_realm.signatures;
        const std::string token = signatures.sessionToken(request.accessToken, login->sessionSalt);
        if (!secretsMatch(call.form.text("c"),
                          signatures.checksum(request.name, call.form, std::to_string(account->id), token)))
            return false;
    }

    call.login = *login;
    call.account = *account;
    call.save = m_realm.accounts.loadSave(account->id);
    return true;
}

bool Service::reportFailure() const {
    const std::string& error = m_realm.database.error();
    if (!error.empty())
        fmt::print(stderr, "server: the database failed: {}\n", error);
    return !error.empty();
}

} // namespace server
