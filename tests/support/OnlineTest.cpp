/*
 * Gives a test a logged-in player and compares the device's data with the server's. Callbacks from
 * done() put their codes in a queue, which result() and takeResult() empty from the front, while
 * settle() plays the frames in which answers arrive. expectInSyncWithServer() loads the whole
 * state into a second UserData and compares both as maps of named numbers, so that a difference
 * shows up by name.
 */
#include "support/OnlineTest.h"

#include "Android/OVNetworkForAndroid.h"
#include "Base/Account/OVAccount.h"
#include "Base/Config/OVConfig.h"
#include "DataManager/StatisticsManager.h"

#include <fmt/format.h>

namespace {

/// Everything that the server owns, as the game reads it; an absent entry and its default then compare equal.
std::map<std::string, double> describe(UserData& data) {
    std::map<std::string, double> values{
        {"revision", data.getRevision()},
        {"gold", data.gold()},
        {"gems", data.gemNumber()},
        {"egg points", data.getEggPoint()},
        {"hammers", data.hammerNumber()},
        {"map selects", data.getMapSelectNumber()},
        {"review", int(data.getReviewStatus())},
        {"highest slot", data.getMaxVehicleIndex()},
        {"egg", data.breedingVehicleIndex()},
        {"egg's time", data.breedingRemainingSec()},
        {"parent 1", data.getBreedVehicleIndexParent1()},
        {"parent 2", data.getBreedVehicleIndexParent2()},
    };
    for (int item = 0; item <= int(StoreItem::EmergencyEjection); ++item)
        values[fmt::format("item {}", item)] = data.getItemNumber(StoreItem{item});
    for (int character = 0; character < ov::config().countForKey("character"); ++character) {
        // An unavailable character counts as 0 whatever its level, so a level left over on one
        // side makes no difference. An available one at level 3 gives 3.
        values[fmt::format("character {}", character)] =
            data.getIsCharacterAvailable(character) * data.level(character);
        for (int skin = 0; skin < ov::config().countForKey("character[%d].skin", character); ++skin)
            values[fmt::format("skin {}.{}", character, skin)] = data.getIsSkinAvailable(character, skin);
    }
    // The highest slot is included: with 4 as the highest, slots 0 to 4 are read.
    for (int slot = 0; slot <= data.getMaxVehicleIndex(); ++slot) {
        const auto put = [&](std::string_view name, double value) {
            values[fmt::format("vehicle {} {}", slot, name)] = value;
        };
        put("type", data.getVehicleType(slot));
        put("rank", data.getVehicleRank(slot));
        put("level", data.getVehicleLevel(slot));
        put("exp", data.getVehicleExp(slot));
        for (const VehicleStatInfo& perk : kVehicleStats)
            put(perk.suffix, data.getVehicleStat(slot, perk.stat));
    }
    return values;
}

} // namespace

std::string OnlineTest::accountId() {
    return ov::OVAccount::sharedAccount()->getId();
}

void OnlineTest::logInToPlatform() {
    data().setIsGuestMode(false);
    ov::OVAccount::sharedAccount()->login(owner(), {});
    settle();
    ASSERT_NE(accountId(), "");
}

std::string OnlineTest::connect() {
    // Stays in place if the callback does not run, so that silence is not taken for the empty
    // message of a success.
    std::string failure = "no answer";
    network().connect(owner(), [&](bool, const std::string& message) { failure = message; });
    settle();
    return failure;
}

void OnlineTest::logIn(const server::UserData& belongings) {
    // Set before the login, because these are the values that a new player starts with.
    if (!belongings.empty())
        serverHooks().setUserData("", belongings);
    logInToPlatform();
    ASSERT_EQ(connect(), "");
    StatisticsManager::sharedStatisticsManager()->reload();
}

std::optional<ov::ResultCode> OnlineTest::result() {
    settle();
    return takeResult();
}

std::optional<ov::ResultCode> OnlineTest::takeResult() {
    // Nothing here means that no callback has reported since the queue was last emptied, which
    // differs from a failure code.
    if (m_results.empty())
        return std::nullopt;
    const ov::ResultCode code = m_results.front();
    m_results.pop_front();
    return code;
}

void OnlineTest::expectInSyncWithServer() {
    // Answers still on their way could change the device's data between the load and the
    // comparison.
    settle();
    UserData fresh;
    fresh.setIsGuestMode(false);
    // Remains false both when the load fails with a null dictionary and when no answer comes at
    // all.
    bool isLoaded = false;
    network().getAll([&](engine::Dictionary* userData, const std::string&) {
        isLoaded = userData != nullptr;
        fresh.update(userData);
    });
    settle();
    ASSERT_TRUE(isLoaded);
    EXPECT_THAT(describe(data()), testing::ContainerEq(describe(fresh)));
    // The clocks are matched in whole seconds, and a reply takes a moment.
    EXPECT_NEAR(data().remainingSecondsForAutoIncreasingHammerNumber(),
                fresh.remainingSecondsForAutoIncreasingHammerNumber(), 1);
    // The keys come from the fresh load and the values are compared as texts. A key that only the
    // device holds is not looked at.
    for (const engine::Dictionary* progress : {fresh.getChallenges(), fresh.getStatistics()})
        for (const std::string& key : progress->keys())
            EXPECT_EQ(data().getStringForKey(key), progress->text(key)) << key;
}

void OnlineTest::answerLastRequest(const std::string& reply) {
    using Transport = ov::OVNetworkForAndroid;
    Transport& transport = *Transport::sharedNetworkForAndroid();
    // The last request sits one place before the next free one. The ring size is added first so
    // that the index cannot go negative: in a ring of 8 with 0 next, (0 + 8 - 1) % 8 gives 7.
    const int index = (transport.getNextIndex() + Transport::kRingSize - 1) % Transport::kRingSize;
    transport.callRequestLambda(reply, Transport::ReplyKind::Json, index);
}
