#include "support/ServerTest.h"

#include <fmt/format.h>

class SocialTest : public ServerTest {
protected:
    Json::Value rowFor(const std::string& accountId) {
        return rowWith(player.send("get_users", {{"account_ids", accountId}})["users"], "account_id", accountId);
    }

    int sendHammer(const std::string& receiver, int isRecall = 0) {
        return player.code("send_hammer_to_friend", {{"user_id", receiver}, {"is_resurrection", isRecall}});
    }

    Json::Value take(WireClient& receiver, const Json::Value& mail) {
        return receiver.send("receive_gift", {{"gift_id", mail["gift_id"]}});
    }
};

TEST_F(SocialTest, AHammerCanBeSentOnceAnHourAndTakenOnceByItsReceiver) {
    WireClient other = newPlayer();
    EXPECT_EQ(rowFor(other.id)["gift_code"], 1);
    EXPECT_EQ(sendHammer(other.id), 1);
    EXPECT_EQ(sendHammer(other.id), 2);
    EXPECT_EQ(rowFor(other.id)["gift_code"], 2);

    now += kHour;
    const Json::Value mail = mailOf(other)[0];
    EXPECT_EQ(mail["elapsed_seconds"], kHour);
    EXPECT_EQ(take(player, mail)["code"], 2);
    EXPECT_EQ(take(other, mail)["hammer_number"], 7);
    EXPECT_EQ(take(other, mail)["code"], 2);

    other.send("set_is_gifting_allowed", {{"value", 0}});
    EXPECT_EQ(rowFor(other.id)["is_gifting_allowed"], false);
    EXPECT_EQ(sendHammer(other.id), 3);
    EXPECT_EQ(sendHammer("1002"), 1);
    EXPECT_EQ(mailOf(player)[0]["sender_id"], 1002);
}

TEST_F(SocialTest, OnlyADormantFriendCanBeRecalled) {
    WireClient other = newPlayer();
    EXPECT_EQ(sendHammer(other.id, 1), 3);
    now += 14 * kDay;
    EXPECT_EQ(rowFor(other.id)["is_dormant"], true);
    EXPECT_EQ(sendHammer(other.id, 1), 1);
    now += kDay;
    EXPECT_EQ(sendHammer(other.id, 1), 2);
    other.logIn();
    EXPECT_EQ(other.send("receive_all_gifts")["gem_amount"], 5);
    EXPECT_EQ(rowFor(other.id)["is_dormant"], false);
}

TEST_F(SocialTest, InvitationsHaveLimitsAndPrizes) {
    const Json::Value people = player.send("platform/other_friends")["friends_info"];
    ASSERT_EQ(people.size(), 24U);
    const auto invite = [&](int index) {
        return player.send("send_invitation", {{"receiver_account_id", people[index]["user_id"]}});
    };
    std::string prizes;
    for (int index = 0; index < 20; ++index) {
        if (index == 10) {
            EXPECT_EQ(invite(index)["code"], 3);
            now += kDay;
            EXPECT_EQ(invite(0)["code"], 2);
        }
        prizes += invite(index)["gift_type"].asString();
    }
    EXPECT_EQ(prizes, "44044144444244444443");
    EXPECT_EQ(saved("i.vehicle0.type"), 6);
    EXPECT_EQ(saved("b.character0.skin6.isAvailable"), 1);
    const Json::Value taken = player.send("receive_all_gifts");
    EXPECT_EQ(taken["hammer_amount"], 16);
    EXPECT_EQ(taken["gold"], 250 + 3000);

    now += 29 * kDay;
    EXPECT_EQ(player.send("get_invitations")["invitations"].size(), 10U);
    EXPECT_EQ(invite(0)["total_invitation_count"], 21);
}

TEST_F(SocialTest, TheWeekRollsOverAndPaysItsRewardOnce) {
    struct League {
        int rivals;
        int place;
        int gold;
        int gems;
    };
    for (const League league :
         {League{4, 1, 0, 10}, {4, 2, 2000, 0}, {9, 2, 0, 15}, {18, 3, 3000, 0}, {19, 3, 0, 15}, {19, 4, 0, 0}}) {
        SCOPED_TRACE(fmt::format("place {} among {}", league.place, league.rivals + 1));
        std::vector<server::Friend> rivals(league.rivals, {"Slow", 100});
        std::fill_n(rivals.begin(), league.place - 1, server::Friend{"Fast", 9000});
        hooks().setRivals(rivals);
        run(player, {{"score", 5000}});
        now += player.logIn()["remaining_seconds"].asInt() - 1;
        EXPECT_FALSE(player.logIn().isMember("prev_week_users"));

        now += 1;
        run(player, {{"score", 1}});
        // Keeping quiet about one's friends does not win the week.
        player.send("get_all");
        const Json::Value state = player.logIn();
        EXPECT_EQ(state["prev_week_users"][league.place - 1]["prev_week_score"], 5000);
        EXPECT_EQ(rowWith(state["users"], "account_id", player.id)["score"], 1);
        const Json::Value taken = player.send("receive_all_gifts");
        EXPECT_EQ(taken["gold_amount"], league.gold);
        EXPECT_EQ(taken["gem_amount"], league.gems);
        player.send("confirm_week");
        EXPECT_FALSE(player.logIn().isMember("prev_week_users"));
    }
}

TEST_F(SocialTest, TheGlobalRankCountsEveryHigherScore) {
    std::vector<server::Friend> rivals;
    for (int index = 0; index < 200; ++index)
        rivals.push_back({"Rival", (index / 2) * (index / 2) * (index / 2) * 977});
    hooks().setRivals(rivals);
    for (const int score : {0, 976, 977, 4096, 65'535, 977'000, 16'777'216, 900'000'000, 500}) {
        hooks().setScore(player.id, score);
        const Json::Value rows = player.send("get_global_best_score")["global_ranks"];
        const auto higher = std::ranges::count_if(rivals, [&](const auto& rival) { return rival.score > score; });
        EXPECT_EQ(rowWith(rows, "is_me", "true")["rank"].asInt(), higher + 1) << score;
        EXPECT_EQ(rows.size(), higher < 30 ? 30U : 31U);
        EXPECT_EQ(rows[1]["rank"], 1);
    }
}

TEST_F(SocialTest, EachDayBringsAnEventPageASignInAndAGift) {
    hooks().setGreetings(true);
    for (int day = 1; day <= 21; ++day) {
        now += day == 5 ? 3 * kDay : kDay;
        const int inCycle = (day - 1) % 20 + 1;
        const Json::Value morning = player.logIn();
        EXPECT_TRUE(morning.isMember("event_url") && morning.isMember("daily_gift_type"));
        EXPECT_EQ(player.send("get_signing")["num"], inCycle);
        EXPECT_EQ(player.code("send_signing"), 1);
        EXPECT_EQ(player.code("send_signing"), 2);
        EXPECT_EQ(player.send("get_signing")["signed"], 1);

        const Json::Value evening = player.logIn();
        EXPECT_FALSE(evening.isMember("event_url") || evening.isMember("daily_gift_type"));
        EXPECT_EQ(evening["user_data"]["i.gold"], morning["user_data"]["i.gold"]);
        const Json::Value taken = take(player, evening["gifts"][0]);
        EXPECT_EQ(taken["gift_type"], 100 + inCycle);
        EXPECT_EQ(taken.isMember("max_vehicle_index"), day == 7 || day == 15 || day == 20);
    }
    EXPECT_EQ(saved("i.emergencyJumpNumber"), 1 + 2 + 1 + 1 + 2 + 5 + 1 + 3 + 5);
}

TEST_F(SocialTest, TakingEverythingLeavesOnlyEventsAndPaysAnEggAtItsPrice) {
    hooks().setGreetings(true);
    WireClient newcomer = newPlayer();
    EXPECT_EQ(newcomer.code("giftpackage", {{"code", " quenFall"}}), 1);
    EXPECT_EQ(newcomer.code("giftpackage", {{"code", "QUENFALL"}}), 2);
    EXPECT_EQ(newcomer.code("try_review"), 1);
    EXPECT_EQ(newcomer.code("try_review"), 2);
    const Json::Value before = mailOf(newcomer);
    ASSERT_TRUE(rowWith(before, "type", 100).isObject()) << "the welcome gift, which holds a normal egg";
    const std::string garage = hooks().userData(newcomer.id)["i.vehicle.maxIndex"];

    const Json::Value taken = newcomer.send("receive_all_gifts");
    const int eggPrice = gameConfig()["economy"]["egg"][0]["price"]["gold"].asInt();
    // The gift code's, the welcome gift's and its egg's.
    EXPECT_EQ(taken["gold_amount"], 2000 + 1000 + eggPrice);
    EXPECT_EQ(taken["gem_number"], 20 + 20 + 10 + 10);
    EXPECT_EQ(hooks().userData(newcomer.id)["i.vehicle.maxIndex"], garage)
        << "no vehicle that the device is not told of";

    const Json::Value rest = mailOf(newcomer);
    ASSERT_EQ(rest.size(), 1U);
    EXPECT_EQ(rest[0]["type"], 9);
    EXPECT_EQ(take(newcomer, rowWith(before, "type", 100))["code"], 2);
    EXPECT_EQ(newcomer.send("get_event_info", {{"event_id", rest[0]["amount"]}})["image_url"],
              m_server->baseUrl() + "/pictures/event-weekly-race.png");
}

TEST_F(SocialTest, ThePlatformTakesOnlyScoresThatWereRunAndCarriesMessages) {
    const auto post = [&](int score) {
        return player.code("platform/score", {{"access_token", player.accessToken},
                                              {"gameId", gameConfig()["network"]["scoreService"]["gameId"]},
                                              {"score", score}});
    };
    run(player, {{"score", 500'000}});
    EXPECT_EQ(post(500'001), 0);
    EXPECT_EQ(post(500'000), 1);
    EXPECT_EQ(post(5), 1);
    EXPECT_EQ(player.send("platform/school_rank")["players"][0]["is_me"], true);

    WireClient other = newPlayer();
    const std::string text = "'); DROP TABLE mail; -- & = % \"你好\"";
    EXPECT_EQ(player.code("platform/send_message", {{"receiver_id", other.id}, {"text", text}}), 1);
    EXPECT_EQ(other.send("platform/messages")["messages"][0]["text"], text);
}
