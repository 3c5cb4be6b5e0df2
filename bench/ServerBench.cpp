// A request's round trip over the loopback, on a server with 100 accounts and on one with 100,000.
// The second should take no more than twice as long as the first.

#include "server/Server.h"
#include "support/WireClient.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <unistd.h>

namespace {

/// A server with a database file of the given population, and one player on it.
class Town {
public:
    explicit Town(int accounts)
        : m_folder(std::filesystem::temp_directory_path() / fmt::format("quenfall-bench-{}-{}", getpid(), accounts)) {
        std::filesystem::create_directory(m_folder);
        m_server =
            server::Server::start({.databaseFile = m_folder / "db", .configFile = QUENFALL_CONFIG_JSON, .seed = 1});
        if (!m_server)
            return;
        m_server->hooks().addPlayers(accounts);
        m_server->hooks().setUserData("", {{"i.gemNumber", "900000000"}, {"i.hammerNumber", "900000000"}});
        player.port = m_server->port();
        player.logIn();
    }

    ~Town() {
        m_server.reset();
        std::filesystem::remove_all(m_folder);
    }

    WireClient player{0};

private:
    std::filesystem::path m_folder;
    std::unique_ptr<server::Server> m_server;
};

using Visit = Json::Value (*)(WireClient&);

void serverRequest(benchmark::State& state, Visit visit) {
    static std::map<int, Town> towns;
    const int accounts = int(state.range(0));
    WireClient& player = towns.try_emplace(accounts, accounts).first->second.player;
    for (auto _ : state) {
        if (visit(player)["code"] != 1) {
            state.SkipWithError("the request was refused");
            break;
        }
    }
}

Json::Value wholeState(WireClient& player) {
    return player.send("get_all", {{"account_ids", player.friendIds}});
}

Json::Value friendList(WireClient& player) {
    return player.sendUnsigned("platform/app_friends");
}

Json::Value globalRanking(WireClient& player) {
    return player.send("get_global_best_score");
}

Json::Value purchase(WireClient& player) {
    return player.send("buy_gold", {{"gold_index", 0}});
}

/// Two requests. Each run is a new best, so the ranking's counts move too.
Json::Value recordRun(WireClient& player) {
    static int score = 0;
    player.send("start_stage");
    return player.send("finish_stage", WireClient::runResult({{"score", ++score}}));
}

void smallAndLarge(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("accounts")->Arg(100)->Arg(100'000)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(serverRequest, wholeState, wholeState)->Apply(smallAndLarge);
BENCHMARK_CAPTURE(serverRequest, friendList, friendList)->Apply(smallAndLarge);
BENCHMARK_CAPTURE(serverRequest, globalRanking, globalRanking)->Apply(smallAndLarge);
BENCHMARK_CAPTURE(serverRequest, purchase, purchase)->Apply(smallAndLarge);
BENCHMARK_CAPTURE(serverRequest, recordRun, recordRun)->Apply(smallAndLarge);

} // namespace
