#include "support/ServerTest.h"

#include <fmt/format.h>

using testing::AnyOf;

class GarageTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        give({{"i.gold", "100000"}, {"i.gemNumber", "1000"}, {"i.eggPoint", "2500"}});
    }

    Json::Value pair(const char* how, int payment, int first, int second) {
        return player.send(
            fmt::format("{}_vehicle", how),
            {{fmt::format("{}_index", how), payment}, {"vehicle_index1", first}, {"vehicle_index2", second}});
    }
};

TEST_F(GarageTest, EggsCostTheirPriceAndTheReplyDescribesWhatWasStored) {
    for (int egg = 0; egg < 3; ++egg) {
        const Json::Value reply = player.send("buy_vehicle", {{"egg_index", egg}});
        EXPECT_EQ(reply["vehicle_index"], egg);
        EXPECT_EQ(reply["max_vehicle_index"], egg);
        EXPECT_GT(std::stof(reply["vehicle_speed"].asString()), 1.0F);
        for (const auto& [key, value] : saved()) {
            if (key.substr(1).starts_with(fmt::format(".vehicle{}.", egg))) {
                EXPECT_EQ(reply["vehicle_" + key.substr(key.rfind('.') + 1)].asString(), value) << key;
            }
        }
    }
    EXPECT_EQ(saved("i.gold"), 100'000 - 14'000);
    EXPECT_EQ(saved("i.gemNumber"), 1000 - 150);
    EXPECT_EQ(saved("i.eggPoint"), 0);
}

TEST_F(GarageTest, GemEggsFollowTheirOddsUntilTheGarageIsFull) {
    give({{"i.gemNumber", "100000"}});
    std::map<int, int> ranks;
    std::set<int> types;
    for (int egg = 0; egg < 200; ++egg) {
        const Json::Value reply = player.send("buy_vehicle", {{"egg_index", 1}});
        const int type = reply["vehicle_type"].asInt();
        const std::string core = gameConfig()["vehicle"][type]["coreStat"].asString();
        const Json::Value& perk = gameConfig()["economy"]["vehicle"]["perk"][core];
        EXPECT_GT(std::stod(reply["vehicle_" + perk["key"].asString()].asString()), perk["base"].asDouble()) << core;
        ++ranks[reply["vehicle_rank"].asInt()];
        types.insert(type);
    }
    EXPECT_EQ(ranks[0], 0);
    EXPECT_NEAR(ranks[1], 100, 25);
    EXPECT_NEAR(ranks[3], 26, 15);
    EXPECT_GE(types.size(), 24U);
    EXPECT_EQ(player.code("buy_vehicle", {{"egg_index", 1}}), 3);
}

TEST_F(GarageTest, FeedingBuysTheRestOfTheLevelAndGivingUpPaysEggPoints) {
    giveVehicle(0, 0, 0);
    giveVehicle(1, 13, 2);
    giveVehicle(10, 0, 0);
    give({{"i.vehicle1.level", "3"}, {"i.vehicle1.exp", "100"}});
    const Json::Value fed = player.send("feed_vehicle", {{"vehicle_index", 1}});
    EXPECT_NEAR(fed["gold"].asInt(), 100'000 - 1250, 10);
    EXPECT_EQ(fed["vehicle_level"], 4);
    EXPECT_EQ(fed["vehicle_exp"], 0);

    EXPECT_EQ(player.send("delete_vehicle", {{"vehicle_index", 1}})["egg_point"], 2500 + 11'000);
    EXPECT_TRUE(saved().contains("i.vehicle10.type"));
    player.send("delete_vehicle", {{"vehicle_index", 10}});
    EXPECT_EQ(saved()["i.vehicle.maxIndex"], "0");
    EXPECT_EQ(player.send("buy_vehicle", {{"egg_index", 0}})["vehicle_index"], 1);
    EXPECT_FALSE(saved().contains("i.vehicle1.level"));
}

TEST_F(GarageTest, AHybridUsesUpItsParentsAndKeepsItsPromise) {
    giveVehicle(0, 0, 1);
    giveVehicle(1, 6, 3);
    const Json::Value mixed = pair("hybrid", 1, 0, 1);
    EXPECT_THAT(mixed["vehicle_type"].asInt(), AnyOf(0, 6));
    EXPECT_THAT(mixed["vehicle_rank"].asInt(), AnyOf(1, 2));
    EXPECT_EQ(mixed["max_vehicle_index"], 0);
    EXPECT_EQ(mixed["gem_number"], 1000 - 20 - 50);
    EXPECT_EQ(mixed["egg_point"], 2500 + (3000 + 10'000) / 2 * 3 / 2);

    giveVehicle(1, mixed["vehicle_type"].asInt(), 3);
    const Json::Value pure = pair("hybrid", 0, 0, 1);
    EXPECT_EQ(pure["vehicle_type"], mixed["vehicle_type"]);
    EXPECT_EQ(pure["vehicle_rank"], 3);
}

TEST_F(GarageTest, BreedingLocksTheFamilyUntilTheEggHatchesByTimeOrForGems) {
    giveVehicle(0, 13, 0);
    giveVehicle(1, 14, 0);
    const Json::Value bred = pair("breed", 0, 0, 1);
    EXPECT_EQ(bred["gold"], 100'000 - 8000);
    EXPECT_EQ(bred["breed_total_sec"], 8 * kHour);
    for (const int slot : {0, 1, 2})
        EXPECT_NE(player.code("delete_vehicle", {{"vehicle_index", slot}}), 1) << slot;
    EXPECT_EQ(pair("hybrid", 0, 0, 1)["code"], 0);

    now += 7 * kHour - 1;
    EXPECT_EQ(player.code("hatch_breeded", {{"required_gem_number", 10}}), 3);
    now += 1;
    EXPECT_EQ(player.send("hatch_breeded", {{"required_gem_number", 20}})["gem_number"], 1000 - 10);
    EXPECT_EQ(player.code("feed_vehicle", {{"vehicle_index", 2}}), 1);

    EXPECT_EQ(pair("breed", 1, 1, 0)["vehicle_index"], 3);
    EXPECT_FALSE(saved().contains("s.breed.bornAt"));
    now += 8 * kHour;
    EXPECT_EQ(player.send("hatch_breeded", {{"required_gem_number", 0}})["gem_number"], 1000 - 10 - 60);
    EXPECT_FALSE(saved().contains("i.breed.vehicleIndex"));
}
