/*
 * Pins down the numeric rules of the game with worked values: public rounding, prices, experience
 * and attack power. The configuration readers are fed small JSON sections through configure(), so
 * their results depend on those and not on the shipped data. Attack power also reads the vehicles
 * stored in UserData.
 */
#include "Base/App/Formulas.h"

#include "DataManager/UserData.h"
#include "support/GameTest.h"
#include "support/Trees.h"

namespace {

using namespace app;
using namespace app::conf;
using support::configure;

// The value is divided by five and rounded, and negative results become 0. From 100 the result
// drops to a multiple of ten and from 10,000 to a multiple of a hundred, while from a million it
// is exact again. So 49,995 gives 9999 and shows 9990, but 49,999 rounds to 10,000 first.
TEST(FormulasTest, RoundsPublicValues) {
    for (const auto& [value, shown] : {std::pair{-7, 0},
                                       {0, 0},
                                       {3, 1},
                                       {495, 99},
                                       {499, 100},
                                       {505, 100},
                                       {49'995, 9990},
                                       {49'999, 10'000},
                                       {50'495, 10'000},
                                       {4'999'995, 999'900},
                                       {5'000'000, 1'000'000},
                                       {5'000'005, 1'000'001}})
        EXPECT_EQ(convertToPublicValue(value), shown) << value;
}

TEST(FormulasTest, PricesUpgradesAndFeeding) {
    EXPECT_EQ(upgradePrice(0, 1), 0);
    EXPECT_EQ(upgradePrice(1, 30), 17'400);
    EXPECT_EQ(upgradePrice(3, 2), 800);
    EXPECT_EQ(upgradePrice(3, 31), 40'000);
    EXPECT_EQ(upgradePrice(0, 32), 40'000);
    EXPECT_GT(upgradePrice(0, 200), upgradePrice(0, 40)) << "a price never wraps round";
    EXPECT_EQ(maxVehicleExp(1), 100);
    // Fits a growth by half for each level: 100, 150, 225.
    EXPECT_EQ(maxVehicleExp(3), 225);
    EXPECT_EQ(mysteryHerbPriceForLevel(3, 0.5f), 1130);
}

TEST(FormulasTest, ReadsTheConfigurationWithItsFallbacks) {
    configure("unit", R"([{"Sprite": {"Frame Delay": {"Walk": 0.25, "Hit": 0.5}}}])");
    // Only Walk and Hit are configured. The second field takes 0.25 as well, and the two after it
    // fall back to 0.1.
    EXPECT_THAT(getDelayPerActionFrameStruct("unit[%d]", 0), testing::FieldsAre(0.25f, 0.25f, 0.1f, 0.1f, 0.5f));

    configure("playerTip", R"({"text": {"boss": ["a", "b"]}})");
    // Kind 2 finds the two boss texts, kind 1 has no list and gives -1, and the unknown kind 7
    // gives 0.
    EXPECT_THAT((std::array{getNumTip(2), getNumTip(1), getNumTip(7)}), testing::ElementsAre(2, -1, 0));

    configure("character", R"([{"skin": [{}, {}, {"baseSkin": 1}]}])");
    // A skin without baseSkin is its own base; a skin or character that is not configured gives 0.
    EXPECT_THAT((std::array{getBaseSkin(0, 1), getBaseSkin(0, 2), getBaseSkin(0, 3), getBaseSkin(1, 2)}),
                testing::ElementsAre(1, 1, 0, 0));
}

using AttackPowerTest = GameTest;

TEST_F(AttackPowerTest, FollowsLevelSkinAndTheFirstMatchingSet) {
    configure("character", R"([{"skin": [{}]}, {"skin": [{"stat": {"power": 1.5}, "set": [
        {"vehicleType": 4, "isVehicleBonus": true}, {"vehicleType": 5}, {"vehicleType": 4}]}]}])");
    UserData* player = UserData::sharedUserData();
    player->setIsGuestMode(false);
    // The slots hold the types 4, 5 and 6, so the last one matches no set of character 1.
    for (const int slot : {0, 1, 2}) {
        player->setVehicleType(slot, 4 + slot);
        player->setVehiclePower(slot, 3);
    }
    EXPECT_EQ(getCharacterAttackPower(0, 10, -1), 100);
    EXPECT_EQ(getCharacterAttackPower(3, 32, -1), 2000);
    EXPECT_EQ(getCharacterAttackPower(0, 99, -1), 2900);
    // Character 3 has power although the configuration above lacks it, but character 4 has none.
    EXPECT_EQ(getCharacterAttackPower(4, 10, -1), 0);
    EXPECT_EQ(getCharacterAttackPower(1, 35, -1), 9000);
    // Type 4 stands in two sets. The first one, with isVehicleBonus, decides and gives 15,000; the
    // plain set of type 5 gives 10,500. Without a match the power is the same as with no vehicle,
    // 9000.
    EXPECT_EQ(getCharacterAttackPower(1, 35, 0), 15'000);
    EXPECT_EQ(getCharacterAttackPower(1, 35, 1), 10'500);
    EXPECT_EQ(getCharacterAttackPower(1, 35, 2), 9000);
}

} // namespace
