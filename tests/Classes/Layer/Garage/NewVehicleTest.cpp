/*
 * Runs the three ways to a new vehicle, by egg, hybrid and breeding, against the test server. The
 * tests own a few vehicles, press through a tab and its question, then compare prices, offered
 * slots and balances. Failures come from the server hooks, which refuse a request with a code or
 * lose the reply. Where a failure may send the player back to the start, a callback only counts
 * the exits, so the layer stays open for the next step.
 */
#include "GarageTest.h"
#include "Layer/Shop/StageSceneBuyAlertLayer.h"
#include "support/SceneQuery.h"
#include "support/Trees.h"

using testing::ElementsAre;

class NewVehicleTest : public GarageTest {};

TEST_F(NewVehicleTest, AnEggCostsExactlyItsPrice) {
    // The gold is exactly the 14000 that the front egg costs and must end at 0. The gems are one
    // short of 150, so the back egg leads to the offer layer instead of a question.
    own({}, {{"i.gold", "14000"}, {"i.gemNumber", "149"}});
    open(Tag::EggTab);
    shot("eggs");
    EXPECT_FALSE(shows(Tag::BuyWeirdEgg));
    press<VehicleLayer>(Tag::BuyBackEgg);
    press<StageSceneBuyAlertLayer>(MessageBox::Button::No);

    press<VehicleLayer>(Tag::BuyFrontEgg);
    agree("14000 gold");
    wait(2);
    shot("hatching");
    wait(2.4f);
    shot("born");
    watchBirth();
    EXPECT_EQ(data().gold(), 0);
    press<VehicleLayer>(Tag::GarageTab);
    EXPECT_THAT(slotsOf(Tag::Vehicle), ElementsAre(0));
    expectInSyncWithServer();
}

TEST_F(NewVehicleTest, TheGemEggReportsEveryFailure) {
    own({});
    int exits = 0;
    setReturnToStart([&] { ++exits; });
    open(Tag::EggTab);
    // Without a reply the gems may be gone, and only a new login tells; the gold egg leaves the player where he was.
    struct Failure {
        Tag egg;
        std::optional<int> code; ///< None for a reply lost after the server charged.
        const char* message;
        int exitsSoFar;
    };
    // The rows run in order on one open layer, and exitsSoFar is a running total. The gold egg
    // refused with 0 leaves it at 2, while code 7 for the gem egg raises it from 2 to 3.
    const Failure failures[] = {{Tag::BuyBackEgg, std::nullopt, "can't be reached", 1},
                                {Tag::BuyBackEgg, 0, "can't be reached", 2},
                                {Tag::BuyFrontEgg, 0, "can't be reached", 2},
                                {Tag::BuyBackEgg, 2, "enough gems", 2},
                                {Tag::BuyBackEgg, 3, "limit", 2},
                                {Tag::BuyBackEgg, 7, "can't be reached", 3},
                                {Tag::BuyBackEgg, 100, "signed out", 4}};
    for (const Failure& failure : failures) {
        if (failure.code)
            serverHooks().refuseRequests("buy_vehicle", *failure.code);
        else
            serverHooks().dropReplies("buy_vehicle");
        press<VehicleLayer>(failure.egg);
        agree(failure.egg == Tag::BuyBackEgg ? "150 gems" : "14000 gold");
        acknowledge(failure.message);
        EXPECT_EQ(exits, failure.exitsSoFar) << failure.code.value_or(-1);
    }
}

TEST_F(NewVehicleTest, TheEggForEggPointsSellsWhenItIsOffered) {
    support::configure("layer.vehicle.egg.weird.isOffered", "true");
    own({}, {{"i.eggPoint", "2600"}});
    int exits = 0;
    setReturnToStart([&] { ++exits; });
    open(Tag::EggTab);
    shot("three-eggs");
    // Only the eggs for gold and gems can find the garage full; from this one the refusal is unknown.
    serverHooks().refuseRequests("buy_vehicle", 3);
    press<VehicleLayer>(Tag::BuyWeirdEgg);
    agree("2500 egg points");
    acknowledge("can't be reached");
    EXPECT_EQ(exits, 1);

    press<VehicleLayer>(Tag::BuyWeirdEgg);
    agree("2500 egg points");
    watchBirth();
    expectText(" 100 / 25000");
    press<VehicleLayer>(Tag::BuyWeirdEgg);
    // The balance changes behind the open layer. 300 is still below 2500, so the purchase is
    // refused, and the counter, which stood at 100, has to show the new amount.
    data().setEggPoint(300);
    acknowledge("more egg points");
    EXPECT_THAT(support::visibleTexts(), testing::Contains(testing::HasSubstr("  300 / 25000")))
        << "the counter is brought up to date";
}

TEST_F(NewVehicleTest, APickBlocksItsTwinUntilItIsReplacedOrReleased) {
    own({{0}, {1}, {2}});
    data().setVehicleIndex(0);
    open(Tag::HybridTab);
    pressFor(Tag::LeftElement, 1);
    EXPECT_THAT(slotsOf(Tag::RightElement), ElementsAre(0, 2));
    press<VehicleLayer>(Tag::HybridForGold);
    acknowledge("Pick one");

    // The left press comes first and moves the pick from 1 to 0, which frees 1 for the right side.
    // Vehicle 2 is then the only one left to offer.
    pickPair(0, 1);
    EXPECT_THAT(slotsOf(Tag::LeftElement), ElementsAre(2));
    press<VehicleLayer>(Tag::HybridForGold);
    acknowledge("You are riding");
    // The refusal releases the ridden vehicle 0, which both sides offer again. Vehicle 1 is still
    // the right pick and so is missing from both.
    EXPECT_THAT(slotsOf(Tag::LeftElement), ElementsAre(0, 2));
    EXPECT_THAT(slotsOf(Tag::RightElement), ElementsAre(0, 2));
    EXPECT_FALSE(shows(Tag::LeftParent));
}

TEST_F(NewVehicleTest, AHybridsQuestionGoesByTypesAndRanksAndIsKept) {
    own({{13, 3, 15}, {13, 1}, {15, 3}, {0}});
    open(Tag::HybridTab);
    shot("hybrid-empty");
    pickPair(0, 1);
    press<VehicleLayer>(Tag::HybridForGold);
    decline("Rank S is the top, so you gain only 11000");
    // Declining keeps both picks, so one press is enough for the next pair: 0 with 2, both of rank
    // 3. The left press further down makes it 1 with 2.
    pressFor(Tag::RightElement, 2);
    press<VehicleLayer>(Tag::HybridForGold);
    decline("still of the top rank S, and 12000");
    pressFor(Tag::LeftElement, 1);
    shot("hybrid");
    press<VehicleLayer>(Tag::HybridForGems);
    expectText("for 70 gems");
    shot("hybrid-question");
    agree("Storm Dragon or Treasure Tortoise, rank B or better, and 13500");
    watchBirth();
    // 1000 gems less 70 leave 930, and four vehicles less two parents plus one newborn leave
    // three.
    EXPECT_EQ(data().gemNumber(), 930);
    EXPECT_EQ(data().getEggPoint(), 13500);
    EXPECT_EQ(OwnedVehicle::listAll().size(), 3u);
    EXPECT_FALSE(shows(Tag::LeftParent));
}

TEST_F(NewVehicleTest, HatchingCostsTenGemsForEachHourBegun) {
    // An hour counts once its first second has begun: 59 s and 3600 s both cost 10, while 3601 s
    // opens the second hour and costs 20.
    for (const auto& [seconds, gems] : {std::pair{0, 0}, {59, 10}, {3600, 10}, {3601, 20}})
        EXPECT_EQ(BreedTab::hatchPrice(seconds), gems);
}

TEST_F(NewVehicleTest, ABreedingLocksItsParentsAndDropsTheChoice) {
    own({{0}, {0}, {2}});
    data().setVehicleIndex(0);
    open(Tag::BreedTab);
    pickPair(0, 1);
    press<VehicleLayer>(Tag::BreedForGold);
    acknowledge("two different");
    // Slots 0 and 1 hold the same type, hence the refusal. The left pick stays, so this makes the
    // pair 0 and 2, and leaves 1 as the only vehicle free.
    pressFor(Tag::RightElement, 2);
    shot("breed");
    press<VehicleLayer>(Tag::BreedForGold);
    expectText("8000 gold");
    wait(0.6f);
    shot("breed-question");
    agree("8000 gold");
    advanceClock(1500);
    wait(1);
    shot("breeding");
    EXPECT_THAT(slotsOf(Tag::LeftElement), ElementsAre());
    EXPECT_FALSE(shows(Tag::BreedForGems));

    press<VehicleLayer>(Tag::HybridTab);
    shot("hybrid-nesting");
    EXPECT_FALSE(shows(Tag::Hatch));
    EXPECT_THAT(slotsOf(Tag::LeftElement), ElementsAre(1));

    press<VehicleLayer>(Tag::GarageTab);
    EXPECT_THAT(slotsOf(Tag::Vehicle), ElementsAre(0, 1, 2));
    for (const Tag tag : {Tag::Feed, Tag::GiveUp, Tag::Choose})
        EXPECT_THAT(slotsOf(tag), ElementsAre());
    EXPECT_FALSE(shows(Tag::BreedingDoneBadge));
    advanceClock(3600);
    wait(1.1f);
    EXPECT_TRUE(shows(Tag::BreedingDoneBadge));
    shot("nesting");
    back();
    expectGone<VehicleLayer>();
    // The ridden vehicle 0 became a parent, so closing the garage leaves the player with no ride.
    EXPECT_EQ(data().vehicleIndex(), -1);
}

TEST_F(NewVehicleTest, ASecondBreedingIsPaidForAgainAndCountsOnAfterARefusal) {
    own({{0}, {2}});
    open(Tag::BreedTab);
    const auto breed = [this] {
        // The slots are read afresh because hatching adds a vehicle. Front and back are two
        // different slots as long as at least two vehicles are free.
        const std::vector<int> slots = slotsOf(Tag::LeftElement);
        pickPair(slots.front(), slots.back());
        press<VehicleLayer>(Tag::BreedForGems);
        agree("60 gems");
    };
    breed();
    advanceClock(3600);
    expectText("Ready!");
    shot("ready");
    EXPECT_FALSE(shows(Tag::HatchPrice));
    press<VehicleLayer>(Tag::Hatch);
    watchBirth();
    EXPECT_FALSE(shows(Tag::BreedingDoneBadge) || shows(Tag::Hatch));

    breed();
    EXPECT_TRUE(shows(Tag::HatchPrice));
    const auto* hatch = find<VehicleLayer>()->getMenu()->getChildByTag<engine::MenuItem>(Tag::Hatch);
    const auto* picture = dynamic_cast<const engine::Sprite*>(hatch->getNormalImage());
    EXPECT_EQ(picture->getTexture(), Layout::makeSprite("garage-hurry.png")->getTexture())
        << "the look of a paid hatch";
    serverHooks().refuseRequests("hatch_breeded", 3);
    press<VehicleLayer>(Tag::Hatch);
    agree("10 gems");
    acknowledge("check your clock");
    // The refused hatch must not stop the countdown. Of the hour, 1800 s are skipped and the
    // test's own waits take a little more, so just under 30 minutes remain.
    advanceClock(1800);
    expectText("00:29:");
}

TEST_F(NewVehicleTest, AFullGarageStopsABreedingAsItStopsAnEgg) {
    own({{0}, {2}});
    int exits = 0;
    setReturnToStart([&] { ++exits; });
    open(Tag::BreedTab);
    pickPair(0, 1);
    serverHooks().refuseRequests("breed_vehicle", 3);
    press<VehicleLayer>(Tag::BreedForGold);
    agree("8000 gold");
    expectText("limit");
    wait(0.6f);
    shot("breed-full");
    acknowledge("limit");
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(shows(Tag::BreedForGold)) << "the breed tab stays open";
    EXPECT_EQ(data().gold(), 500000);

    // A hybrid frees a place, so from its request the refusal is unknown.
    press<VehicleLayer>(Tag::HybridTab);
    pickPair(0, 1);
    serverHooks().refuseRequests("hybrid_vehicle", 3);
    press<VehicleLayer>(Tag::HybridForGold);
    agree("3000 gold");
    acknowledge("can't be reached");
    EXPECT_EQ(exits, 1);
}
