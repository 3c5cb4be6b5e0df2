#include "support/ServerTest.h"

#include <httplib.h>

class RefusalTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        giveVehicle(0, 1, 0);
        giveVehicle(1, 1, 0);
        giveVehicle(2, 2, 0);
        give({{"i.vehicle2.level", "15"}, {"i.gold", "600"}, {"i.gemNumber", "4"}});
        player.send("start_stage");
    }
};

TEST_F(RefusalTest, ARefusedRequestChangesNothing) {
    struct Refusal {
        const char* request;
        Form form;
        int code;
    };
    const auto result = WireClient::runResult;
    const auto batch = WireClient::batch;
    const auto skin = [](int character, int index, int currency) {
        return Form{{"character_index", character}, {"skin_index", index}, {"currency_type", currency}};
    };
    const auto pair = [](const char* payment, int first, int second) {
        return Form{{payment, 0}, {"vehicle_index1", first}, {"vehicle_index2", second}};
    };
    const std::vector<Refusal> refusals{
        {"add_gold", {{"gold", 100}}, 0},
        {"buy_gold", {{"gold_index", 0}}, 2},
        {"buy_gold", {{"gold_index", 6}}, 0},
        {"buy_hammer", {{"hammer_index", 0}}, 2},
        {"buy_life", {}, 2},
        {"buy_item", {{"item_index", 5}}, 0},
        {"buy_items", batch({{"goddess_bless_amount", 1}, {"upgrade_amount", 1}}), 2},
        {"buy_items", batch({{"emergency_jump_amount", 2'863'312}}), 0},
        {"buy_upgrade", {{"character_index", 1}}, 0},
        {"buy_character", {{"character_index", 0}}, 3},
        {"buy_character", {{"character_index", 1}}, 2},
        {"buy_character", {{"character_index", 4}}, 3},
        {"buy_skin", skin(0, 1, 0), 2},
        {"buy_skin", skin(0, 1, 1), 3},
        {"buy_skin", skin(0, 6, 0), 3},
        {"buy_skin", skin(1, 1, 0), 3},
        {"buy_skin", skin(99, 99, 0), 3},
        {"buy_gem", {{"gem_index", 0}, {"receipt_info", "' OR '1'='1"}}, 2},
        {"buy_gem", {{"gem_index", 11}, {"receipt_info", "x"}}, 2},
        {"store/purchase", {{"product_id", "everything"}}, 2},
        {"buy_vehicle", {{"egg_index", 0}, {"i.chal0.on.value", 1}}, 2},
        {"buy_vehicle", {{"egg_index", 3}}, 0},
        {"hybrid_vehicle", pair("hybrid_index", 0, 0), 0},
        {"hybrid_vehicle", pair("hybrid_index", 0, 7), 0},
        {"hybrid_vehicle", pair("hybrid_index", 0, 1), 2},
        {"breed_vehicle", pair("breed_index", 0, 1), 3},
        {"breed_vehicle", pair("breed_index", 0, 2), 2},
        {"hatch_breeded", {{"required_gem_number", 0}}, 0},
        {"feed_vehicle", {{"vehicle_index", 0}}, 2},
        {"feed_vehicle", {{"vehicle_index", 2}}, 3},
        {"delete_vehicle", {{"vehicle_index", 3}}, 2},
        {"finish_stage", result({{"gold_amount", 200'001}}), 0},
        {"finish_stage", result({{"character_index", 1}}), 0},
        {"finish_stage", result({{"skin_index", 2}}), 0},
        {"finish_stage", result({{"vehicle_index", 3}}), 0},
        {"finish_stage", result({{"f.achieveMax0", "nan"}}), 0},
        {"save_challenge", {{"i.chal0.maxIndex", 1}, {"i.chalice", 1}}, 0},
        {"save_challenge", {{"i.chal0.on.value", "4294967296"}}, 0},
        {"save_challenge", {{"f.achieveMax0", std::string(30'000, '9')}}, 0},
        {"reward_challenge",
         {{"skip_type", -1}, {"gift_type", 1}, {"gift_amount", 999'999}, {"i.chal0.maxIndex", 99}},
         3},
        {"send_hammer_to_friend", {{"user_id", player.id}, {"is_resurrection", 0}}, 0},
        {"send_hammer_to_friend", {{"user_id", 1}, {"is_resurrection", 0}}, 0},
        {"send_invitation", {{"receiver_account_id", 1002}}, 0},
        {"get_event_info", {{"event_id", 99}}, 2},
        {"giftpackage", {{"code", "NOPE"}}, 3},
        {"giftpackage", {{"code", std::string("TURNIP\0x", 8)}}, 0},
        {"giftpackage", {{"code", std::string(81, 'A')}}, 0},
        {"giftpackage", {{"code", "TURNIP"}, {"padding", std::string(70'000, 'A')}}, -1},
        {"grant_wishes", {}, -1},
    };
    const server::UserData before = saved();
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(testing::Message() << refusal.request << ", row " << &refusal - refusals.data());
        EXPECT_EQ(player.code(refusal.request, refusal.form), refusal.code);
        ASSERT_EQ(saved(), before);
    }
    EXPECT_EQ(mailOf(player).size(), 0U);
    EXPECT_EQ(player.sendBody("giftpackage", "code=NOPE&code=TURNIP"), Json::Value());
}

TEST_F(RefusalTest, EveryNumberIsCheckedBeforeItIsUsed) {
    give({{"i.gold", "900000"}, {"i.gemNumber", "9000"}});
    const std::vector<std::pair<const char*, Form>> requests{
        {"finish_stage", WireClient::runResult()},
        {"buy_items", WireClient::batch({})},
        {"buy_gold", {{"gold_index", 0}}},
        {"buy_item", {{"item_index", 0}}},
        {"buy_skin", {{"character_index", 0}, {"skin_index", 1}, {"currency_type", 0}}},
        {"buy_vehicle", {{"egg_index", 0}}},
        {"feed_vehicle", {{"vehicle_index", 0}}},
        {"breed_vehicle", {{"breed_index", 0}, {"vehicle_index1", 0}, {"vehicle_index2", 2}}},
        {"hatch_breeded", {{"required_gem_number", 80}}},
        {"save_review_status", {{"review_status", 1}}},
    };
    for (const auto& [request, sound] : requests) {
        const server::UserData before = saved();
        for (const auto& [key, value] : sound) {
            for (const char* hostile : {"", "-2", "1.5", "0x1", " 0", "0;--", "4294967296", "99999999999999999999"}) {
                Form form = sound;
                form[key] = hostile;
                EXPECT_EQ(player.code(request, form), 0) << request << " with " << key << " = " << hostile;
            }
        }
        EXPECT_EQ(saved(), before) << request;
        EXPECT_EQ(player.code(request, sound), 1) << request;
    }
}

TEST_F(RefusalTest, ARequestOfUnboundedSizeIsNotRead) {
    httplib::Client http("127.0.0.1", player.port);
    EXPECT_EQ(http.Post("/open", "uuid=1", "text/plain")->status, 200);
    for (const auto& header : httplib::Headers{
             {"Transfer-Encoding", "chunked"}, {"Content-Encoding", "identity"}, {"Range", "bytes=0-,0-,0-"}}) {
        const auto reply = http.Post("/open", {header}, "", "text/plain");
        ASSERT_TRUE(reply) << header.first;
        EXPECT_EQ(reply->status, 400) << header.first;
    }
}

TEST_F(RefusalTest, LevelsAndBalancesStopAtTheirLimits) {
    give({{"i.gold", "999999990"}, {"i.character0.level", "34"}});
    EXPECT_EQ(player.send("finish_stage", WireClient::runResult({{"gold_amount", 500}}))["gold"], 999'999'999);
    EXPECT_EQ(player.code("buy_items", WireClient::batch({{"upgrade_amount", 2}})), 3);
    EXPECT_EQ(player.send("buy_upgrade", {{"character_index", 0}})["character_level"], 35);
    player.send("save_review_status", {{"review_status", 2}});
    EXPECT_EQ(player.send("save_review_status", {{"review_status", 1}})["review_status"], 2);
}
