/*
 * Sets the runner against enemies, hazards and story characters and checks who loses what. A test
 * starts on an empty road, puts an opponent a known distance ahead, and turns its position into a
 * collision, a tread or a swing through the fixture's helpers. The effects are read back from the
 * run's parts, the score counters and the player. Order matters within a test, since later checks
 * build on the state that earlier blows left.
 */
#include "Classes/Scene/Run/RunTest.h"

namespace {

class RunCombatTest : public RunTest {
protected:
    void runInto(const OVCharacter& enemy) { runTo(enemy.getPositionX()); }

    /// Drops her onto its head.
    void treadOn(const OVCharacter& enemy) {
        // Stopping 50 short keeps the run-up from ending in a collision. She is then put 5 above
        // its head, falling at 300 a second, so the 0.05 s covers about 15 and is enough to make
        // contact.
        runTo(enemy.getPositionX() - 50);
        player().setPositionY(enemy.getAttackableRect().maxY() + 5);
        player().body.speed.y = -300;
        wait(0.05f);
    }

    void swingAt(const OVCharacter& enemy) {
        runTo(enemy.getPositionX() - 110);
        attack();
        wait(0.2f);
    }

    void beHitByHazard() {
        // At 30 above the ground the missile hits her as she runs; the dodge test sends one at
        // 200, which passes over her.
        run().hazard.runRandomAttack(kGround + 30);
        wait(1.2f);
    }
};

TEST_F(RunCombatTest, ATreadTakesHalfOfAnEnemysLifeAndBouncesHer) {
    startOnEmptyRoad();
    const auto fresh = placeEnemy(200);
    treadOn(*fresh);
    // The half is of full life, not of what is left: 100 falls to 50, and the second enemy, put at
    // 50, falls to 0 rather than 25.
    EXPECT_EQ(fresh->getHP(), 50);
    EXPECT_GT(player().body.speed.y, 0);
    EXPECT_EQ(run().jumps.getJumpCount(), 1) << "she has her second jump left";

    const auto wounded = placeEnemy(90);
    wounded->setHP(50);
    treadOn(*wounded);
    EXPECT_TRUE(wounded->isDead());
    EXPECT_FALSE(player().isDead());
    const RunChallengeCounters& counters = run().score.counters();
    EXPECT_EQ(counters.units.total(UnitChallengeDataType::Trodden), 2);
    EXPECT_EQ(counters.units.total(UnitChallengeDataType::KilledByTreading), 1);
    // The streak counts treads, not kills, so the enemy that survived is in it.
    EXPECT_EQ(counters.longestTreadStreak, 2);
}

TEST_F(RunCombatTest, ABlowCostsAProtectionThenTheVehicleThenHerLife) {
    startOnEmptyRoad({.vehicle = 0, .belongings = {{"f.vehicle0.collision", "1"}, {"f.vehicle0.speed", "1.2"}}});
    ASSERT_EQ(run().life.getProtections(), 1);
    const float ridingSpeed = run().speed.getCurrent();
    EXPECT_EQ(run().bonuses.getAttackPower(), 150);

    // The first blow takes the one protection and leaves her riding, the second takes the vehicle
    // with its speed and attack power, and the third finds nothing left but her life.
    runInto(*placeEnemy(200));
    EXPECT_EQ(run().life.getProtections(), 0);
    EXPECT_TRUE(player().isRiding());

    runInto(*placeEnemy(200));
    EXPECT_FALSE(player().isRiding());
    EXPECT_FALSE(player().isDead());
    EXPECT_LT(run().speed.getCurrent(), ridingSpeed);
    EXPECT_EQ(run().bonuses.getAttackPower(), 20);

    const auto killer = placeEnemy(600);
    runInto(*killer);
    EXPECT_TRUE(player().isDead());
    EXPECT_EQ(deathReason(), DeathReason::Enemy);
    EXPECT_EQ(run().score.counters().killer, RunScore::kindOf(*killer));
    wait(0.6f);
    EXPECT_EQ(scene().getState(), RunState::Stopped);
    EXPECT_EQ(run().speed.getCurrent(), 0);
}

TEST_F(RunCombatTest, AnEnemyCaughtUpWithIsBlamedEvenWhenAProtectionTakesTheBlow) {
    startOnEmptyRoad();
    MinionManager::sharedMinionManager()->lastDeathReason = DeathReason::None;
    run().life.grantProtections(2);
    const auto headOn = placeEnemy(200);
    // Turned left, it comes towards her, while the second enemy is left as placed and is caught up
    // with. Two protections absorb both blows, so no death can be the cause of the blame at the
    // end.
    headOn->turnLeft();
    runInto(*headOn);
    EXPECT_EQ(run().life.getProtections(), 1);
    EXPECT_EQ(deathReason(), DeathReason::None) << "one that comes at her is blamed only for a death";

    runInto(*placeEnemy(200));
    EXPECT_EQ(run().life.getProtections(), 0);
    EXPECT_FALSE(player().isDead());
    EXPECT_EQ(deathReason(), DeathReason::Enemy);
}

TEST_F(RunCombatTest, AStoryCharacterIsNeitherTroddenNorHarmful) {
    startOnEmptyRoad();
    completeQuest();
    ASSERT_TRUE(waitUntil([] { return run().story.isPrincePhase() && !run().flight.isFlying(); }, 3));
    waitForLanding();
    OurBoss& prince = run().story.getCurrent();
    const float hp = prince.getHP();
    treadOn(prince);
    EXPECT_EQ(prince.getHP(), hp);
    waitForLanding();
    runTo(prince.getPositionX());
    EXPECT_FALSE(player().isDead());
    // She is still 500 short of the zone's end, so the meeting took place inside the story zone.
    EXPECT_LT(playerX(), run().zones[SpecialZone::Story].end - 500);
    EXPECT_EQ(prince.getHP(), hp);
    EXPECT_EQ(run().score.counters().units.total(UnitChallengeDataType::Trodden), 0);
    EXPECT_EQ(run().score.counters().longestTreadStreak, 0);
}

TEST_F(RunCombatTest, ThePhoenixSavesHerFromOneHazardOnly) {
    startOnEmptyRoad({.belongings = {{"i.phoenixProtectNumber", "1"}}});
    // The phoenix leaves her belongings when the run starts, before it has saved her.
    EXPECT_EQ(data().getPhoenixProtectNumber(), 0);
    beHitByHazard();
    EXPECT_FALSE(player().isDead());
    EXPECT_EQ(run().score.counters().phoenixSaves, 1);
    wait(1);
    beHitByHazard();
    EXPECT_TRUE(player().isDead());
    EXPECT_EQ(deathReason(), DeathReason::RandomAttack);

    startOnEmptyRoad({.belongings = {{"i.phoenixProtectNumber", "1"}}});
    runInto(*placeEnemy(200));
    EXPECT_TRUE(player().isDead()) << "not from an enemy";
}

TEST_F(RunCombatTest, AHazardZoneWarnsOnceAndADodgeCountsOnce) {
    startOnEmptyRoad();
    beginQuest(InGameQuestType::Phoenix);
    run().hazard.runRandomAttack(kGround + 200);
    wait(2);
    EXPECT_EQ(InGameQuestManager::sharedInGameQuestManager()->getCurrent(), 1);

    run().zones.mark(SpecialZone::RandomAttack, {playerX() + 100, playerX() + 3000}, 2900);
    run().hazard.arm();
    EXPECT_TRUE(waitUntil([] { return hud().getActiveWarningCount() > 0; }, 1));
    run().flight.runItemFlight();
    wait(5);
    // The 1 is the missile dodged above. The flight begins once the warning is up, and five
    // seconds later nothing has been added.
    EXPECT_EQ(figure(BasicStat::RandomAttacks), 1) << "a flight calls the missiles off";
}

TEST_F(RunCombatTest, KillsBuildAComboAndAMissBreaksIt) {
    startOnEmptyRoad({.level = 10});
    for (int i = 0; i < 3; ++i) {
        const auto enemy = placeEnemy(300);
        swingAt(*enemy);
        ASSERT_TRUE(enemy->isDead());
    }
    // Each kill of the combo is worth 10 more than the one before.
    EXPECT_EQ(figure(BasicStat::UnitScore), 10 + 20 + 30);
    EXPECT_EQ(run().score.counters().longestHitStreak, 3);
    EXPECT_FALSE(run().items.getItems().empty()) << "they drop loot";

    wait(0.5f);
    EXPECT_EQ(hud().getComboCount(), 3);
    // Nobody is left in reach, so this swing misses and ends the combo, while the highest stays at
    // 3.
    attack();
    wait(1);
    EXPECT_EQ(hud().getComboCount(), 0);
    EXPECT_EQ(figure(BasicStat::HighestCombo), 3);
    EXPECT_GT(run().score.counters().scoreAtFirstComboBreak, 60);
    EXPECT_EQ(figure(BasicStat::EnemiesRemoved), 3);
}

TEST_F(RunCombatTest, APowerUpMakesEveryHitCriticalForEightSeconds) {
    startOnEmptyRoad();
    run().powers.takeInGameItem(InGameItemType::PowerUp);
    // Damage is not one fixed amount: 500 is a tenth of 5000, but a tenth of 100 would be 10, not
    // 40.
    for (const auto& [maxHP, damage] : {std::pair(100.f, 40.f), std::pair(5000.f, 500.f)}) {
        const auto enemy = placeEnemy(300, maxHP);
        swingAt(*enemy);
        EXPECT_EQ(enemy->getHP(), maxHP - damage);
        EXPECT_GT(enemy->body.speed.x, run().speed.getCurrent()) << "it flies ahead of her";
        run().units.clearEnemies(true, false);
    }
    // Each round above takes about 0.7 s: some 190 units of running at roughly 360 a second, then
    // the 0.2 s swing. With these 6 s about 7.5 s have gone, just inside the eight, and one more
    // second passes the limit.
    wait(6);
    EXPECT_TRUE(run().powers.isPoweredUp());
    wait(1);
    EXPECT_FALSE(run().powers.isPoweredUp());
}

TEST_F(RunCombatTest, AnEjectionTradesTheVehicleForAWayOutOfAPit) {
    startOnEmptyRoad({.vehicle = 0, .belongings = {{"i.emergencyEjectionNumber", "1"}}});
    runTo(layRoad(200, 450));
    ASSERT_TRUE(waitUntil([] { return run().rescues.isEjecting(); }, 2));
    wait(2);
    EXPECT_FALSE(player().isRiding());
    EXPECT_EQ(player().getPositionY(), kGround);
    EXPECT_EQ(data().getEmergencyEjectionNumber(), 0);
}

TEST_F(RunCombatTest, AFleeingMinionJumpsAGap) {
    startOnEmptyRoad();
    const float gap = layRoad(1400, 160);
    runTo(gap - 620);
    // This puts it 120 before the edge. Even at its walking pace of 150 a second it gets there in
    // 0.8 s, within the 1.5 s allowed.
    const auto enemy = placeEnemy(500);
    enemy->setWalkSpeed(150);
    player().runInvincible(5);
    ASSERT_TRUE(waitUntil([&] { return enemy->body.isInAir; }, 1.5f));
    EXPECT_NEAR(enemy->body.speed.x, 400 * run().speed.getScale(), 0.1f);
    waitUntil([&] { return !enemy->body.isInAir; }, 1);
    EXPECT_GT(enemy->getPositionX(), gap + 160);
    EXPECT_EQ(enemy->getPositionY(), kGround);
}

} // namespace
