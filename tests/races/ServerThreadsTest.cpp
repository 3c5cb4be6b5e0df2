#include "server/Server.h"
#include "server/support/RawSocket.h"
#include "server/support/WireClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

constexpr int kPlayers = 6;
constexpr int kRounds = 5;

std::unique_ptr<server::Server> startServer() {
    auto server = server::Server::start(
        {.databaseFile = ":memory:", .configFile = QUENFALL_CONFIG_JSON, .resourceFolder = QUENFALL_RESOURCE_DIR});
    // The HTTP library is not instrumented, so the guards of its static tables go unseen. One request alone fills them.
    if (server)
        WireClient(server->port()).sendUnsigned("platform/hello");
    return server;
}

void playRound(WireClient& player) {
    EXPECT_EQ(player.code("start_stage"), 1);
    EXPECT_EQ(player.code("check_stage"), 1);
    EXPECT_EQ(player.code("finish_stage", WireClient::runResult({{"score", 100}, {"f.achieveTotal1", "1.5"}})), 1);
    EXPECT_EQ(player.code("buy_vehicle", {{"egg_index", 0}}), 1);
    EXPECT_EQ(player.code("receive_all_gifts"), 1);
    EXPECT_EQ(player.code("get_users", {{"account_ids", player.friendIds}}), 1);
    player.send("notice");
    player.fetch("/pictures/portrait-0.png");
}

TEST(ServerThreadsTest, PlayersAndAnOperatorWorkAtOnce) {
    const auto server = startServer();
    ASSERT_TRUE(server);
    server::TestHooks& hooks = server->hooks();
    hooks.setUserData("", {{"i.gold", "1000000"}, {"i.gemNumber", "1000000"}});

    const std::jthread operatorThread([&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            hooks.dropReplies("notice");
            hooks.delayReplies("get_users", std::chrono::milliseconds(1));
            hooks.setMinimumVersion("1.0.0");
            hooks.requestCount("");
            for (const std::string& id : hooks.players())
                hooks.sendMail(id, 1, 5);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    std::vector<std::jthread> players;
    for (int count = 0; count < kPlayers; ++count) {
        players.emplace_back([&] {
            WireClient player(server->port());
            ASSERT_TRUE(player.logIn().isMember("user_data"));
            for (int round = 0; round < kRounds; ++round)
                playRound(player);
        });
    }
    players.clear();
    EXPECT_EQ(hooks.requestCount("finish_stage"), kPlayers * kRounds);
}

TEST(ServerThreadsTest, StopsWhileRequestsAreUnderWay) {
    const auto server = startServer();
    ASSERT_TRUE(server);
    server->hooks().delayReplies("open", std::chrono::hours(1), kPlayers / 2);
    std::vector<std::jthread> players;
    for (int count = 0; count < kPlayers; ++count) {
        players.emplace_back([port = server->port()](std::stop_token stop) {
            for (WireClient player(port); !stop.stop_requested();)
                player.sendUnsigned("open");
        });
    }
    while (server->hooks().requestCount("open") < 4 * kPlayers)
        std::this_thread::yield();
    server->stop();
    EXPECT_TRUE(WireClient(server->port()).sendUnsigned("open").isNull());
}

TEST(ServerThreadsTest, StopsBesideConnectionsThatSendNothing) {
    const auto server = startServer();
    ASSERT_TRUE(server);
    // More than one address may have read at once, so that some wait their turn.
    std::vector<std::unique_ptr<RawSocket>> idle;
    for (int count = 0; count < 20; ++count) {
        idle.push_back(std::make_unique<RawSocket>(server->port()));
        idle.back()->send("POST /open HTTP/1.1\r\n");
    }
    server->hooks().delayReplies("open", std::chrono::hours(1));
    RawSocket delayed(server->port(), "127.0.0.2");
    delayed.send("POST /open HTTP/1.1\r\nContent-Length: 0\r\n\r\n");
    while (server->hooks().requestCount("open") < 1)
        std::this_thread::yield();

    const auto start = std::chrono::steady_clock::now();
    server->stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "no wait for their deadline";
    EXPECT_EQ(delayed.listen(std::chrono::seconds(5)).bytes.substr(0, 15), "HTTP/1.1 200 OK");
    for (const auto& socket : idle)
        EXPECT_TRUE(socket->listen(std::chrono::seconds(1)).closed);
}

} // namespace
