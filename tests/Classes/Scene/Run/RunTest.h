#pragma once

#include "Scene/Run/RunSystems.h"
#include "support/OnlineTest.h"
#include "support/RunSetup.h"

/// A test inside a real run. `startOnEmptyRoad` takes chance out of it: level ground, nobody spawning, and a quest that
/// does not complete by accident, so that a test can put there just what it is about.
class RunTest : public OnlineTest {
protected:
    static constexpr float kGround = 50;

    static RunnersScene& scene() { return *RunnersScene::running(); }
    static RunSystems& run() { return scene().systems(); }
    static OurBoss& player() { return *run().units.getPlayer(); }
    static BattleUILayer& hud() { return *scene().getBattleUILayer(); }
    static float playerX() { return scene().ourBossPosition(); }
    static int figure(BasicStat id) { return data().getBasicStat(id); }
    static DeathReason deathReason() { return MinionManager::sharedMinionManager()->lastDeathReason; }

    void enterRun(const support::RunSetup& setup = {}) { ASSERT_EQ(support::startRun(harness(), setup), std::nullopt); }
    void waitForPlay() {
        ASSERT_TRUE(waitUntil([] { return scene().getState() == RunState::Running; }));
    }
    void startOnEmptyRoad(const support::RunSetup& setup = {});
    void emptyTheRoad();
    /// Replaces the ground by a level road with one gap. Gives the x at which the gap begins.
    float layRoad(float gapAhead = 0, float gapWidth = 0);

    /// A motionless enemy.
    static engine::Ref<OVCharacter> placeEnemy(float ahead, float maxHP = 100);
    static void completeQuest() { hud().setQuestValue(hud().getQuestType(), 99999); }
    static void beginQuest(InGameQuestType type);

    // A touch, without a frame passing.
    void jump() { touch(0.25f); }
    void attack() { touch(0.75f); }
    void runTo(float x) {
        ASSERT_TRUE(waitUntil([x] { return playerX() >= x || player().isDead(); }, 60));
    }
    void waitForLanding() {
        ASSERT_TRUE(waitUntil([] { return !player().body.isInAir; }));
    }
    /// One frame of a player who cannot lose: she jumps and swings in time, and is carried out of any pit.
    void playCharmed();

private:
    void touch(float acrossScreen);
};
