#include "support/ServerTest.h"

class RunTest : public ServerTest {};
class ShopTest : public ServerTest {};

TEST_F(RunTest, HammersRunOutAndGrowBackOnTheirClock) {
    const auto play = [this] {
        const int code = player.code("start_stage");
        player.send("check_stage");
        return code;
    };
    now += kHour;
    const std::int64_t firstUse = now;
    for (int hammer = 0; hammer < 6; ++hammer, now += 10)
        EXPECT_EQ(play(), 1);
    const Json::Value refusal = player.send("start_stage");
    EXPECT_EQ(refusal["code"], 2);
    EXPECT_EQ(refusal["hammer_number"], 0);
    EXPECT_EQ(refusal["hammer_number_updated_at"], firstUse);

    now = firstUse + 719;
    EXPECT_EQ(play(), 1);
    EXPECT_EQ(play(), 2);
    now += 1;
    EXPECT_EQ(play(), 1);
    now -= kDay;
    EXPECT_EQ(play(), 2);
    now += 2 * kDay;
    EXPECT_EQ(player.send("buy_hammer", {{"hammer_index", 0}})["hammer_number"], 6 + 5);
}

TEST_F(RunTest, AResultPaysUsesItemsAndStoresProgress) {
    give({{"i.goddessBlessNumber", "3"}, {"i.mapSel", "2"}});
    const Json::Value reply = run(player, {{"score", 7000},
                                           {"gold_amount", 200},
                                           {"gem_amount", 3},
                                           {"goddess_bless_amount", 1},
                                           {"emergency_jump_amount", 1},
                                           {"f.achieveMax128", "7000.000000"},
                                           {"i.chal.title", 2}});
    EXPECT_EQ(reply["revision"], 2);
    EXPECT_EQ(reply["gold"], 450);
    EXPECT_EQ(reply["gem_number"], 23);
    EXPECT_EQ(reply["goddess_bless_number"], 2);
    EXPECT_EQ(reply["emergency_jump_number"], 0);
    EXPECT_EQ(reply["map_sel"], 1);
    EXPECT_EQ(player.code("finish_stage", WireClient::runResult({{"gold_amount", 200}})), 0);

    run(player, {{"score", 100}});
    const Json::Value state = player.logIn();
    EXPECT_EQ(state["user_data"]["f.achieveMax128"], "7000.000000");
    EXPECT_EQ(rowWith(state["users"], "account_id", player.id)["best"]["score"], 7000);
    EXPECT_EQ(rowWith(state["users"], "account_id", player.id)["title_index"], 2);
}

TEST_F(RunTest, ARideGainsOneLevelAtMost) {
    giveVehicle(0, 4, 0);
    const auto ride = [&](int experience) {
        const Json::Value reply = run(player, {{"vehicle_index", 0}, {"vehicle_exp_amount", experience}});
        return std::pair(reply["vehicle_level"].asInt(), reply["vehicle_exp"].asInt());
    };
    EXPECT_EQ(ride(99), std::pair(1, 99));
    EXPECT_EQ(ride(21), std::pair(2, 20));
    EXPECT_EQ(ride(5000), std::pair(3, 224));
    give({{"i.vehicle0.level", "15"}, {"i.vehicle0.exp", "0"}});
    EXPECT_EQ(ride(90'000), std::pair(15, 0));
}

TEST_F(ShopTest, EachPurchaseCostsWhatItsScreenShows) {
    struct Purchase {
        const char* request;
        Form form;
        int gold;
        int gems;
        const char* gained;
        int amount;
    };
    const auto batch = WireClient::batch;
    give({{"i.gold", "900000"}, {"i.gemNumber", "1000"}, {"i.character3.level", "29"}});
    const std::vector<Purchase> purchases{
        {"buy_gold", {{"gold_index", 1}}, -5500, 25, "i.gold", 5500},
        {"buy_hammer", {{"hammer_index", 1}}, 0, 10, "i.hammerNumber", 11},
        {"buy_life", {}, 0, 10, "i.revision", 1},
        {"buy_item", {{"item_index", 0}}, 500, 0, "i.goddessBlessNumber", 1},
        {"buy_item", {{"item_index", 1}}, 1500, 0, "i.emergencyJumpNumber", 1},
        {"buy_item", {{"item_index", 2}}, 1000, 0, "i.maxComboItemNumber", 1},
        {"buy_items", batch({{"phoenix_protect_amount", 3}}), 1500, 0, "i.phoenixProtectNumber", 3},
        {"buy_items", batch({{"emergency_ejection_amount", 1}, {"map_select_amount", 2}}), 4500, 0, "i.mapSel", 2},
        {"buy_items", batch({{"upgrade_amount", 2}}), 400 + 800, 0, "i.character0.level", 3},
        {"buy_character", {{"character_index", 3}}, 0, 300, "b.character3.isAvailable", 1},
        {"buy_items", batch({{"character_index", 3}, {"upgrade_amount", 3}}), 23'200 + 40'000 + 80'000, 0,
         "i.character3.level", 3},
        {"buy_skin",
         {{"character_index", 0}, {"skin_index", 1}, {"currency_type", 0}},
         5000,
         0,
         "b.character0.skin1.isAvailable",
         1},
        {"buy_skin",
         {{"character_index", 3}, {"skin_index", 2}, {"currency_type", 1}},
         0,
         180,
         "b.character3.skin2.isAvailable",
         1},
    };
    for (const Purchase& purchase : purchases) {
        SCOPED_TRACE(purchase.gained);
        const int gold = saved("i.gold");
        const int gems = saved("i.gemNumber");
        const int owned = saved(purchase.gained);
        const Json::Value reply = player.send(purchase.request, purchase.form);
        EXPECT_EQ(reply["gold"], gold - purchase.gold);
        EXPECT_EQ(reply["gem_number"], gems - purchase.gems);
        EXPECT_EQ(saved(purchase.gained), owned + purchase.amount);
    }
}

TEST_F(ShopTest, AReceiptIsCreditedOnceAndOnlyToItsBuyer) {
    const Json::Value bought = player.send("store/purchase", {{"product_id", "quenfall.gems.1500"}});
    const Form receipt{{"gem_index", 10}, {"receipt_info", bought["receipt"]}};
    EXPECT_EQ(bought["gem_index"], 10);
    EXPECT_EQ(newPlayer().code("buy_gem", receipt), 2);
    EXPECT_EQ(player.code("buy_gem", {{"gem_index", 4}, {"receipt_info", bought["receipt"]}}), 2);

    hooks().dropReplies("buy_gem");
    EXPECT_EQ(player.code("buy_gem", receipt), -1);
    const int revision = std::stoi(player.logIn()["user_data"]["i.revision"].asString());
    const Json::Value redelivery = player.send("buy_gem", receipt);
    EXPECT_EQ(redelivery["revision"], revision + 1);
    EXPECT_EQ(redelivery["gem_number"], 20 + 1500);
}

TEST_F(ShopTest, GiftedGemsReachTheFriendOrComeBack) {
    WireClient other = newPlayer();
    for (const std::string& receiver : {other.id, std::string("1002")}) {
        const Json::Value bought = player.send("store/purchase", {{"product_id", "quenfall.gift.55"}});
        const Form gift{{"gem_index", 6}, {"receipt_info", bought["receipt"]}, {"account_id", receiver}};
        EXPECT_EQ(player.send("buy_gem", gift)["gem_number"], 20);
    }
    EXPECT_EQ(mailOf(other)[0]["sender"]["account_id"], player.id);
    EXPECT_EQ(other.send("receive_all_gifts")["gem_amount"], 55);
    EXPECT_EQ(player.send("receive_all_gifts")["gem_amount"], 55);
}

TEST_F(ShopTest, ChallengesPayTheConfiguredGiftOnce) {
    const auto claim = [&](int index, int skipType, Form progress) {
        const Json::Value& challenge = gameConfig()["challenge"][0][index];
        progress.merge(Form{
            {"skip_type", skipType}, {"gift_type", challenge["giftType"]}, {"gift_amount", challenge["giftAmount"]}});
        return player.code("reward_challenge", progress);
    };
    const auto goldOf = [](int index) { return gameConfig()["challenge"][0][index]["giftAmount"].asInt(); };
    const Form secondCollected{{"i.chal0.maxIndex", 1}, {"i.chal0.on.class", 0}, {"i.chal0.on.index", 0}};
    EXPECT_EQ(claim(1, -1, {}), 3);
    EXPECT_EQ(claim(0, -1, secondCollected), 3) << "it is still in its slot";
    EXPECT_EQ(claim(1, -1, secondCollected), 1);
    EXPECT_EQ(claim(1, -1, secondCollected), 3);
    EXPECT_EQ(saved("i.gold"), 250 + goldOf(1));

    EXPECT_EQ(claim(0, 0, {{"i.chal0.on.index", 2}}), 2);
    give({{"i.gemNumber", "50"}});
    EXPECT_EQ(claim(0, 0, {{"i.chal0.on.index", 2}}), 1);
    EXPECT_EQ(saved("i.gemNumber"), 0);
    EXPECT_EQ(saved("i.gold"), 250 + goldOf(1) + goldOf(0));
}
