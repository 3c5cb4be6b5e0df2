/*
 * Checks the garage's grid and card: the order of vehicles, scrolling, feeding, giving up and
 * choosing, and the texts for perks. The tests set up data through own() and the data setters, act
 * through the layer's buttons and read the result from the screen, the data or the hero. A pointer
 * from hero() is taken before the action, so it shows that the living hero is updated.
 */
#include "Base/Util/Time.h"
#include "DataManager/MinionManager.h"
#include "GarageTest.h"
#include "Layer/Garage/VehicleStatTexts.h"
#include "OVClasses/OurBoss.h"

using testing::ElementsAre;

class VehicleGridTest : public GarageTest {
protected:
    static const OurBoss* hero() {
        // setPlayer() has to come first, and after the test has set the ride, as the hero is
        // expected to carry that vehicle's bonuses.
        MinionManager::sharedMinionManager()->setPlayer();
        return MinionManager::sharedMinionManager()->peekPlayer();
    }
};

TEST_F(VehicleGridTest, AnEmptyGarageGivesItsTipOnceAndOffersNoChoice) {
    logIn();
    VehicleLayer::create()->show();
    acknowledge("");
    shot("empty");
    EXPECT_FALSE(shows(Tag::Choose) || shows(Tag::CancelChoice) || shows(Tag::Feed));
    back();
    expectGone<VehicleLayer>();
    open();
}

TEST_F(VehicleGridTest, NewVehiclesLeadForTwelveHoursAndTheRestGoByPriority) {
    own({{22}, {0}, {14}, {0}, {99}, {5}, {7}});
    NewVehicleMarks marks;
    marks.checkVehicleBirthday();
    // 90000 s are 25 hours, so the first check dates a vehicle without a birthday beyond the
    // twelve hours, and it does not count as new.
    EXPECT_EQ(data().getVehicleCreatedAt(2), ov::getUtcSeconds() - 90000);
    EXPECT_FALSE(marks.contains(2));

    data().markVehicleCreated(0, 43199);
    data().markVehicleCreated(5, 43200);
    data().markVehicleCreated(4);
    data().forgetVehicleCreated(6);
    marks.checkVehicleBirthday();
    std::vector<int> order;
    std::ranges::transform(marks.listNewFirst(), std::back_inserter(order), &OwnedVehicle::slot);
    // Slots 6 and 0 are new, 0 by one second; slot 5 has reached 43200 s, twelve hours exactly,
    // and stays with the rest. Slots 1 and 3 share a type and keep slot order. Slot 4 has the
    // unknown type 99, so it is left out and loses its date.
    EXPECT_THAT(order, ElementsAre(6, 0, 2, 1, 3, 5));
    EXPECT_EQ(data().getVehicleCreatedAt(4), 0);
}

TEST_F(VehicleGridTest, OpensAtTheChoiceAndStoresAnotherOnlyOnClosing) {
    std::vector<Vehicle> stable;
    for (int type = 0; type < 27; ++type)
        stable.push_back({type, type % 4, 1 + type % 15});
    own(stable, {{"f.vehicle9.combo", "0.25"}, {"f.vehicle9.speed", "1.125"}, {"i.vehicle9.exp", "1500"}});
    data().setVehicleIndex(9);
    open();
    shot("grid");
    EXPECT_THAT(slotsOf(Tag::Vehicle), testing::Contains(9));
    EXPECT_TRUE(shows(Tag::ChosenMark) && shows(Tag::GridUpperShadow));

    pressFor(Tag::Vehicle, 10);
    EXPECT_FALSE(shows(Tag::ChosenMark));
    press<VehicleLayer>(Tag::Choose);
    // Choose changes only what the garage shows. The index is stored, and the hero changed, when
    // the layer closes.
    EXPECT_EQ(data().vehicleIndex(), 9);
    const OurBoss* player = hero();
    back();
    expectGone<VehicleLayer>();
    EXPECT_EQ(data().vehicleIndex(), 10);
    EXPECT_EQ(player->vehicle.index, 10);
}

TEST_F(VehicleGridTest, TheGridCanBePulledPastItsTopAndSpringsBack) {
    own(std::vector<Vehicle>(12, {0}));
    engine::Node* page = open()->getChildByTag(Tag::TabContent);
    const engine::Node* grid = page->getChildByTag(Tag::Grid);
    const engine::Node* bar = page->getChildByTag(Tag::ScrollBar);
    const float gridTop = grid->getPositionY();
    const float barTop = bar->getPositionY();

    drag({100, 200}, {100, 100});
    EXPECT_LT(grid->getPositionY(), gridTop - 20);
    wait(1);
    EXPECT_NEAR(grid->getPositionY(), gridTop, 0.01f);
    EXPECT_NEAR(bar->getPositionY(), barTop, 0.01f);
}

TEST_F(VehicleGridTest, TheCardsPriceIsChargedAtEveryExperience) {
    own({{0, 0, 3}});
    for (const int exp : {0, 1, 9, 45, 63, 117, 224}) {
        // Server and client get the same level and experience, since the client shows the price
        // and the server charges it. This also undoes the level gained in the round before.
        serverHooks().setUserData(accountId(), {{"i.vehicle0.level", "3"}, {"i.vehicle0.exp", std::to_string(exp)}});
        data().setVehicleLevel(0, 3);
        data().setVehicleExp(0, exp);
        auto* card = open()->getChildByTag<ov::OVLayer>(Tag::TabContent)->getMenu()->getChildByTag(Tag::Card);
        const int price = std::stoi(card->getChildByTag<engine::Label>(Tag::FeedPrice)->getString());
        const int gold = data().gold();
        press<VehicleLayer>(Tag::Feed);
        agree(fmt::format("for {} gold", price));
        EXPECT_EQ(data().gold(), gold - price) << exp;
        expectText("Lv. 4");
        back();
        expectGone<VehicleLayer>();
    }
}

TEST_F(VehicleGridTest, FeedingSurvivesALostRequestAndEndsAtTheTopLevel) {
    own({{14, 3, 14}}, {{"f.vehicle0.power", "1.5"}});
    open();
    serverHooks().dropRequests("feed_vehicle");
    press<VehicleLayer>(Tag::Feed);
    agree("Attack rises to 2550");
    acknowledge("can't be reached");

    // The lost request left the level at 14, so the question names the same attack again. Level 15
    // is the top and takes the feed button away.
    press<VehicleLayer>(Tag::Feed);
    wait(0.1f);
    shot("feed");
    agree("Attack rises to 2550");
    expectText("Attack 2550");
    EXPECT_FALSE(shows(Tag::Feed) || shows(Tag::FeedPrice));
    shot("top-level");
}

TEST_F(VehicleGridTest, GivingUpTheRiddenVehicleTakesItFromTheHero) {
    own({{6, 2}, {0}}, {{"f.vehicle0.gold", "0.5"}});
    data().setVehicleIndex(0);
    const OurBoss* player = hero();
    // Without this the zero at the end would prove nothing. 0.5 is exact in binary, so plain
    // equality holds.
    ASSERT_EQ(player->vehicle.goldBonus, 0.5f);
    open();
    press<VehicleLayer>(Tag::GiveUp);
    expectText("7000 egg points");
    wait(0.6f);
    shot("give-up");
    agree("7000 egg points");
    EXPECT_THAT(slotsOf(Tag::Vehicle), ElementsAre(1));
    EXPECT_FALSE(shows(Tag::RidingMark));
    EXPECT_EQ(data().getEggPoint(), 7000);
    EXPECT_EQ(player->vehicle.index, -1);
    EXPECT_EQ(player->vehicle.goldBonus, 0);
}

TEST_F(VehicleGridTest, ARankOutsideTheTablesHasNoWorthAndNoLetter) {
    own({{0, 4}, {0, -1}, {99}});
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(OwnedVehicle(slot).calcEggPointToAdd(), 0);
    EXPECT_EQ(OwnedVehicle::rankLetter(4), "?");
}

TEST_F(VehicleGridTest, PutsEachKindOfPerkIntoWords) {
    own({{0, 2}});
    data().setVehicleSpeed(0, 1.125f);
    data().setVehicleScoreBonus(0, 0.0625f);
    data().setVehicleMagnetBonus(0, 2.1f);
    data().setVehiclePhoenixProtectRate(0, 0.25f);
    data().setVehicleTreadGemValue(0, 1);
    // The wording rounds: 1.125 is 12.5% more and shows as 12, while 2.1 seconds of magnet show as
    // 3.
    const std::pair<const char*, const char*> texts[] = {
        {"", "+12%"},           {"power", "+0%"},        {"magnetBonus", "+3s"}, {"phoenixProtectRate", "25%"},
        {"treadGem", "4 gems"}, {"maxComboBonus", "+0"}, {"juggling", ""}};
    for (const auto& [stat, text] : texts)
        EXPECT_EQ(getCoreStatString(0, stat), text) << stat;

    // The default text leaves out the core stat. For type 0 that is speed, so the score remains;
    // an unknown stat such as juggling leaves out nothing.
    EXPECT_EQ(getDefaultStatString(0), "Score +6%");
    EXPECT_EQ(getDefaultStatString(0, "scoreBonus"), "Speed +12%");
    EXPECT_EQ(getDefaultStatString(0, "juggling"), "Speed +12%  Score +6%");
    EXPECT_EQ(getCoreStatName(0, "juggling"), "");
    for (int type = 0; type < 27; ++type) {
        data().setVehicleType(0, type);
        EXPECT_NE(getCoreStatName(0), "") << type;
    }
}
