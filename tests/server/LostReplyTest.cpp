#include "support/ServerTest.h"

#include <csignal>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

class LostReplyTest : public ServerTest {
protected:
    void lose(const char* request, const Form& form = {}) {
        hooks().dropReplies(request);
        ASSERT_EQ(player.code(request, form), -1);
    }
};

TEST_F(LostReplyTest, ARepeatIsAppliedOnceEvenAfterARestart) {
    give({{"i.gold", "50000"}});
    const std::vector<std::pair<const char*, Form>> writes{
        {"start_stage", {}},
        {"finish_stage", WireClient::runResult({{"gold_amount", 300}})},
        {"buy_items", WireClient::batch({{"upgrade_amount", 1}})},
        {"buy_vehicle", {{"egg_index", 0}}},
        {"delete_vehicle", {{"vehicle_index", 0}}},
        {"send_invitation", {{"receiver_account_id", 500001}}},
        {"send_hammer_to_friend", {{"user_id", 1002}, {"is_resurrection", 0}}},
        {"giftpackage", {{"code", "TURNIP"}}},
        {"receive_all_gifts", {}},
    };
    Json::Value reply;
    for (const auto& [request, form] : writes) {
        SCOPED_TRACE(request);
        lose(request, form);
        const server::UserData applied = saved();
        lose(request, form);
        restart();
        reply = player.send(request, form);
        EXPECT_EQ(reply["code"], 1);
        EXPECT_EQ(saved(), applied);
    }
    EXPECT_EQ(reply["hammer_amount"], 1 + 1 + 5);
    EXPECT_EQ(reply["hammer_number"], 6 - 1 + 7);
    EXPECT_EQ(reply["gold"], 50'000 + 300 - 400 - 14'000);
    EXPECT_EQ(reply["revision"], 6);
}

TEST_F(LostReplyTest, TheSameRequestAfterItsReplyIsANewOne) {
    lose("buy_gold", {{"gold_index", 0}});
    now += 30;
    const Json::Value repeat = player.send("buy_gold", {{"gold_index", 0}});
    EXPECT_EQ(repeat["gem_number"], 10);
    EXPECT_EQ(repeat["timestamp"], now.load()) << "the client sets its hammer clock by it";
    EXPECT_EQ(player.send("buy_gold", {{"gold_index", 0}})["gem_number"], 0);
}

TEST_F(LostReplyTest, ALostCheckDoesNotCostTheRun) {
    give({{"i.mapSel", "5"}});
    player.send("start_stage");
    lose("check_stage");
    lose("save_challenge", {{"i.chal0.on.value", 3}});
    const Form result = WireClient::runResult({{"gold_amount", 100}});
    lose("finish_stage", result);
    EXPECT_EQ(player.send("finish_stage", result)["revision"], 1);

    player.send("start_stage");
    hooks().dropRequests("check_stage");
    player.send("check_stage");
    const Json::Value second = player.send("finish_stage", result);
    EXPECT_EQ(second["revision"], 2);
    EXPECT_EQ(second["gold"], 450);
    EXPECT_EQ(second["map_sel"], 3);
}

TEST_F(LostReplyTest, ADeviceThatMissedAPurchaseMustLogInBeforeItWritesAgain) {
    lose("buy_gold", {{"gold_index", 0}});
    const server::UserData applied = saved();
    EXPECT_EQ(player.code("buy_hammer", {{"hammer_index", 0}}), 100);
    EXPECT_EQ(player.code("save_challenge"), 100);
    EXPECT_EQ(player.code("start_stage"), 100);
    EXPECT_EQ(saved(), applied);
    EXPECT_EQ(player.logIn()["user_data"]["i.gold"], "2250");
    EXPECT_EQ(player.send("buy_hammer", {{"hammer_index", 0}})["revision"], 2);
}

TEST_F(LostReplyTest, ARepeatGetsTheFirstReplyHoweverManyWereLostBeforeIt) {
    const Form hammer{{"user_id", 1002}, {"is_resurrection", 0}};
    lose("giftpackage", {{"code", "TURNIP"}});
    lose("send_hammer_to_friend", hammer);
    EXPECT_EQ(player.code("send_hammer_to_friend", hammer), 1);
    EXPECT_EQ(player.code("send_hammer_to_friend", hammer), 2);
}

TEST_F(LostReplyTest, ARunThatNeverBeganIsPaidOnceWhateverComesBetween) {
    lose("start_stage");
    EXPECT_EQ(player.code("send_hammer_to_friend", {{"user_id", 1002}, {"is_resurrection", 0}}), 1);
    lose("start_stage");
    player.logIn();
    player.send("start_stage");
    EXPECT_EQ(player.send("check_stage")["hammer_number"], 5);
    player.logIn();
    player.send("start_stage");
    EXPECT_EQ(player.send("check_stage")["hammer_number"], 4);
}

TEST_F(LostReplyTest, CopiesOfARequestThatArriveTogetherAreAppliedOnce) {
    std::vector<std::jthread> senders;
    for (int copy = 0; copy < 12; ++copy) {
        senders.emplace_back([device = player]() mutable {
            EXPECT_EQ(device.send("buy_gold", {{"gold_index", 0}})["revision"], 1);
        });
    }
    senders.clear();
    EXPECT_EQ(saved("i.gemNumber"), 10);
}

TEST_F(LostReplyTest, WhatTheProgramHasAnsweredSurvivesBeingKilled) {
    m_server.reset();
    std::string database = options().databaseFile;
    for (int life = 1; life <= 3; ++life) {
        std::array<int, 2> output{};
        ASSERT_EQ(pipe(output.data()), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        std::array<const char*, 6> arguments{QUENFALL_SERVER_PROGRAM, "--db", database.c_str(), "--port", "0"};
        pid_t process = 0;
        ASSERT_EQ(posix_spawn(&process, arguments[0], &actions, nullptr, const_cast<char**>(arguments.data()), environ),
                  0);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);

        std::string line(100, '\0');
        EXPECT_GT(read(output[0], line.data(), line.size()), 0);
        close(output[0]);
        player.port = std::atoi(line.c_str() + line.rfind(':') + 1);
        EXPECT_EQ(run(player, {{"gold_amount", 100}})["gold"], 250 + life * 100);

        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }
}
