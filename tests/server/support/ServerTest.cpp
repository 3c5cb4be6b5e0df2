#include "support/ServerTest.h"

#include <fmt/format.h>

#include <cstdlib>

void ServerTest::SetUp() {
    std::string pattern = std::filesystem::temp_directory_path() / "quenfall-server-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern.data()));
    folder = pattern;
    ASSERT_NO_FATAL_FAILURE(restart());
    ASSERT_EQ(player.logIn()["code"], 1);
}

void ServerTest::TearDown() {
    m_server.reset();
    std::filesystem::remove_all(folder);
}

server::Options ServerTest::options() {
    return {.databaseFile = folder / "server.db",
            .configFile = QUENFALL_CONFIG_JSON,
            .resourceFolder = folder,
            .clock = [this] { return now.load(); },
            .seed = 7};
}

void ServerTest::restart() {
    m_server.reset();
    std::string error;
    m_server = server::Server::start(options(), &error);
    ASSERT_TRUE(m_server) << error;
    hooks().setGreetings(false);
    player.port = m_server->port();
}

WireClient ServerTest::newPlayer() {
    WireClient other(m_server->port());
    EXPECT_EQ(other.logIn()["code"], 1);
    return other;
}

int ServerTest::saved(const std::string& key) {
    return std::atoi(saved()[key].c_str());
}

void ServerTest::giveVehicle(int slot, int type, int rank) {
    give({{fmt::format("i.vehicle{}.type", slot), std::to_string(type)},
          {fmt::format("i.vehicle{}.rank", slot), std::to_string(rank)},
          {"i.vehicle.maxIndex", std::to_string(std::max(slot, saved("i.vehicle.maxIndex")))}});
}

Json::Value ServerTest::run(WireClient& runner, const Form& result) {
    EXPECT_EQ(runner.code("start_stage"), 1);
    EXPECT_EQ(runner.code("check_stage"), 1);
    return runner.send("finish_stage", WireClient::runResult(result));
}

Json::Value ServerTest::rowWith(const Json::Value& rows, const char* key, const WireClient::Text& value) {
    for (const Json::Value& row : rows) {
        if (row[key].asString() == value)
            return row;
    }
    return {};
}
