#pragma once

#include "server/Server.h"
#include "support/WireClient.h"

#include <gmock/gmock.h>

#include <atomic>

using Form = WireClient::Form;

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

/// A server with a database file of its own and a clock that stands still at noon on a Wednesday, and one player
/// who has logged in to it without being greeted.
class ServerTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    server::Options options();
    void restart();
    server::TestHooks& hooks() { return m_server->hooks(); }
    WireClient newPlayer();

    /// The player's data as the server has stored it.
    server::UserData saved() { return hooks().userData(player.id); }
    int saved(const std::string& key);
    void give(const server::UserData& values) { hooks().setUserData(player.id, values); }
    void giveVehicle(int slot, int type, int rank);

    static Json::Value run(WireClient& runner, const Form& result);
    static Json::Value mailOf(WireClient& receiver) { return receiver.send("get_gifts")["gifts"]; }
    /// The first row with that value under the key; null when there is none.
    static Json::Value rowWith(const Json::Value& rows, const char* key, const WireClient::Text& value);

    std::atomic<std::int64_t> now = 1'800'446'400;
    std::filesystem::path folder;
    std::unique_ptr<server::Server> m_server;
    WireClient player{0};
};
