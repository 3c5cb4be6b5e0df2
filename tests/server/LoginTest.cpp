#include "support/ServerTest.h"

#include <fmt/format.h>

#include <sqlite3.h>

#include <fstream>
#include <numeric>
#include <sstream>

using testing::HasSubstr;
using testing::Not;

class LoginTest : public ServerTest {};

TEST_F(LoginTest, ANewPlayerCanAffordTheFirstUpgradeAfterOneModestRun) {
    const Json::Value state = player.logIn();
    EXPECT_EQ(state["user_data"]["i.hammerNumber"], "6");
    EXPECT_EQ(state["users"].size(), 13U);
    EXPECT_EQ(state["remaining_seconds"], 4 * kDay + 12 * kHour);
    EXPECT_FALSE(state.isMember("prev_week_users"));
    EXPECT_FALSE(state["user_data"].isMember("week.confirmed"));

    EXPECT_EQ(player.code("buy_upgrade", {{"character_index", 0}}), 2);
    run(player, {{"gold_amount", 150}});
    EXPECT_EQ(player.send("buy_upgrade", {{"character_index", 0}})["character_level"], 2);
}

TEST_F(LoginTest, SessionTokensDifferAndPassTheClientsTest) {
    const Json::Value& rule = gameConfig()["network"]["token"];
    std::set<std::string> tokens;
    for (int attempt = 0; attempt < 30; ++attempt) {
        const std::string token = player.sendUnsigned("request_token")["token"].asString();
        EXPECT_EQ(token.size(), 64U);
        EXPECT_EQ(std::accumulate(token.begin(), token.end(), 0) % rule["modulus"].asInt(), rule["remainder"].asInt());
        EXPECT_TRUE(tokens.insert(token).second);
    }
}

// The server accepts this client's signatures everywhere else; here they are held against values worked out apart.
TEST_F(LoginTest, SignaturesMatchKnownValues) {
    player.id = "1000001";
    player.sessionToken = std::string(64, 't');
    EXPECT_EQ(player.checksum("buy_gold", {{"gold_index", 2}, {"empty", ""}}), "656ebd87d57717e3378fc00da61ae78b");
    EXPECT_EQ(player.handshakeForm()["y"], "748c05b02fc6f7d1ba1f9cc29163d01b6587afdf48f51b90b6fbdd49d005ad59");
}

TEST_F(LoginTest, TheHandshakeRefusesAnothersIdAWrongProofAndAReplay) {
    const WireClient victim = newPlayer();
    player.sessionToken = player.sendUnsigned("request_token")["token"].asString();
    for (const auto& [key, value] : Form{{"account_id", victim.id}, {"y", std::string(64, '0')}, {"uuid", "other"}}) {
        Form form = player.handshakeForm();
        form[key] = value;
        EXPECT_EQ(player.sendUnsigned("authenticate", form)["code"], 100) << key;
    }
    EXPECT_EQ(player.code("get_gifts"), 100);
    EXPECT_EQ(player.sendUnsigned("authenticate", player.handshakeForm())["code"], 1);
    EXPECT_EQ(player.sendUnsigned("authenticate", player.handshakeForm())["code"], 100);
    EXPECT_EQ(player.code("get_gifts"), 1);
}

TEST_F(LoginTest, RequestsNeedTheTokenTheSessionAndTheChecksum) {
    const server::UserData before = saved();
    const Form pack{{"gold_index", 0}};
    EXPECT_EQ(player.sendUnsigned("buy_gold", pack)["code"], 100);
    EXPECT_EQ(player.sendUnsigned("buy_gold", {{"gold_index", 1}, {"c", player.checksum("buy_gold", pack)}})["code"],
              100);

    WireClient thief = player;
    for (const std::string& token : {std::string(), std::string("' OR 1=1 --"), newPlayer().accessToken}) {
        thief.accessToken = token;
        EXPECT_EQ(thief.code("buy_gold", pack), 100);
    }

    hooks().endSessions();
    for (const char* request : {"get_all", "buy_life", "send_signing", "giftpackage"})
        EXPECT_EQ(player.code(request), 100) << request;
    player.logIn();
    EXPECT_EQ(player.code("platform/logout"), 1);
    EXPECT_EQ(player.code("buy_gold", pack), 100);
    EXPECT_EQ(saved(), before);
}

TEST_F(LoginTest, NoTokenOrReceiptIsStoredInTheClear) {
    const Json::Value bought = player.send("store/purchase", {{"product_id", "quenfall.gems.20"}});
    m_server.reset();
    std::ostringstream file;
    file << std::ifstream(options().databaseFile).rdbuf();
    EXPECT_THAT(file.str(), HasSubstr("i.gemNumber"));
    for (const std::string& secret : {player.accessToken, player.sessionToken, bought["receipt"].asString()})
        EXPECT_THAT(file.str(), Not(HasSubstr(secret)));
}

TEST_F(LoginTest, TheVersionCheckComparesNumbersAndReportsMaintenance) {
    const auto check = [&](const char* version) { return player.send("check_version", {{"binary_version", version}}); };
    EXPECT_EQ(check("1.7.1")["is_valid_binary"], 1);
    hooks().setMinimumVersion("1.10.0");
    EXPECT_EQ(check("1.7.1")["is_valid_binary"], 0);
    EXPECT_EQ(check("2.0")["is_valid_binary"], 1);

    hooks().setMaintenance(true, "Back soon", true);
    EXPECT_EQ(check("2.0")["is_in_maintenance"], 1);
    EXPECT_EQ(check("2.0")["message"], "Back soon");
    EXPECT_EQ(check("2.0")["maintenance_url"], m_server->baseUrl() + "/pictures/event-maintenance.png");
    EXPECT_EQ(player.code("start_stage"), -1);
}

TEST_F(LoginTest, UnregisteringLeavesNothingBehind) {
    WireClient other = newPlayer();
    run(player, {{"score", 900'000}});
    EXPECT_EQ(player.code("platform/unregister"), 1);
    EXPECT_EQ(player.code("start_stage"), 100);
    EXPECT_EQ(player.code("unregister"), 1);

    EXPECT_EQ(player.code("platform/login"), 100);
    EXPECT_TRUE(saved().empty());
    EXPECT_EQ(other.logIn()["users"].size(), 13U);
    EXPECT_EQ(rowWith(other.send("get_global_best_score")["global_ranks"], "is_me", "true")["rank"], 13);
    EXPECT_NE(newPlayer().id, player.id);
}

TEST_F(LoginTest, OnlyPortraitsAndEventPicturesAreServed) {
    std::filesystem::create_directory(folder / "960x640");
    std::ofstream(folder / "960x640/portrait-fox.png") << "fox";
    std::ofstream(folder / "960x640/other.png") << "other";
    EXPECT_EQ(player.fetch("/pictures/portrait-fox.png"), "fox");
    for (const char* path : {"other.png", "portrait-none.png", "../server.db", "portrait-%2e%2e/../../server.db"})
        EXPECT_EQ(player.fetch(std::string("/pictures/") + path), "") << path;
}

TEST_F(LoginTest, StartingFailsWithAReason) {
    const auto failure = [](const server::Options& options) {
        std::string error;
        EXPECT_FALSE(server::Server::start(options, &error));
        return error;
    };
    server::Options second = options();
    second.port = m_server->port();
    EXPECT_THAT(failure(second), HasSubstr("cannot listen"));
    second.configFile = folder / "missing.json";
    EXPECT_THAT(failure(second), HasSubstr("missing.json"));

    m_server.reset();
    // Neither a later server's nor anything that no server makes, which no migration knows how to bring up to date.
    for (const int version : {99, -1}) {
        sqlite3* database = nullptr;
        sqlite3_open(options().databaseFile.c_str(), &database);
        sqlite3_exec(database, fmt::format("PRAGMA user_version = {}", version).c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(database);
        EXPECT_THAT(failure(options()), HasSubstr(fmt::format("version {}", version)));
    }
    std::ofstream(options().databaseFile) << std::string(5000, 'x');
    EXPECT_THAT(failure(options()), HasSubstr("not a database"));
}
