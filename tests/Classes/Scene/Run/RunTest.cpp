/*
 * Puts a test inside a real run and works it through touches and direct changes to the run's
 * state. The usual start enters a run, waits until it is being played, lays level ground, stops
 * the spawning and clears away what was already there. On that road a test then lays a gap, places
 * an enemy or picks a quest. The helpers act on whichever run is current, so a run must have been
 * entered before they are called.
 */
#include "Classes/Scene/Run/RunTest.h"

void RunTest::startOnEmptyRoad(const support::RunSetup& setup) {
    enterRun(setup);
    waitForPlay();
    emptyTheRoad();
}

void RunTest::emptyTheRoad() {
    layRoad();
    scene().getStageLogic()->getCurrentSubstage()->setStopped(true);
    hud().createNewQuest(DifficultyMode::Normal, 0, 0, true);
    // Until the intro's blow and the prince are gone, and the speed has settled.
    wait(0.1f);
    run().items.clearInGameItems();
    wait(1);
}

// The gap begins where the closing tile ends, which may lie beyond playerX() + gapAhead, so
// callers should use the returned x.
float RunTest::layRoad(float gapAhead, float gapWidth) {
    Track& track = run().track;
    track.loadMapTile();
    const auto layUpTo = [&](engine::Point next, float end) {
        while (next.x < end)
            next = *track.appendTile(MapTileType::Middle, next, 0);
        track.appendTile(MapTileType::RightEnd, next, 0);
        return track.getEndX();
    };
    const float gapStart = layUpTo({playerX() - 400.3f, kGround}, playerX() + gapAhead);
    // A width below Track::kSeam is raised to it, so the default of 0 leaves just one seam between
    // the two stretches.
    layUpTo({gapStart + std::max(gapWidth, Track::kSeam), kGround}, gapStart + 6000);
    return gapStart;
}

engine::Ref<OVCharacter> RunTest::placeEnemy(float ahead, float maxHP) {
    // The first minion of the substage serves as the pattern, so its list must not be empty.
    MinionAppearance appearance = scene().getStageLogic()->getCurrentSubstage()->getMinions().front();
    appearance.x = playerX() + ahead;
    OVCharacter* enemy = run().units.addMinion(appearance);
    enemy->setMaxHP(maxHP);
    enemy->setHP(maxHP);
    enemy->setWalkSpeed(0);
    return enemy;
}

void RunTest::beginQuest(InGameQuestType type) {
    // Draws quests until the wanted type comes up, so it must be one that Normal can offer or the
    // loop does not end.
    do
        hud().createNewQuest(DifficultyMode::Normal, 0, 0, false);
    while (hud().getQuestType() != type);
}

void RunTest::touch(float acrossScreen) {
    const engine::Point place{run::screenWidth() * acrossScreen, 100};
    harness().touch(engine::host::TouchPhase::Began, place);
    harness().touch(engine::host::TouchPhase::Ended, place);
}

void RunTest::playCharmed() {
    OurBoss& hero = player();
    const Track& track = run().track;
    const float speed = run().speed.getCurrent();
    hero.runInvincible(1);
    const bool isLow = hero.body.speed.y <= 0 && hero.getPositionY() < track.getGroundOrNextLedge(playerX()) + 30;
    // Looks a twentieth of the speed ahead: at a speed of 380 she jumps once there is no ground 19
    // units on.
    if (isLow && !track.hasGroundAt(playerX() + speed * 0.05f))
        jump();
    if (hero.getPositionY() < 0)
        run().flight.runItemFlight();
    // The reach grows with the speed, 60 + 0.15 * 380 = 117 units at 380, so that the blow falls
    // in time.
    for (const OVCharacter* enemy : run().units.getEnemies())
        if (const float lead = enemy->getPositionX() - playerX();
            !enemy->isDead() && lead > 0 && lead < 60 + speed * 0.15f)
            attack();
    step();
}
