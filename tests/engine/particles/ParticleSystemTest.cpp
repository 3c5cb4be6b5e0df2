/*
 * Checks how particles are born, fly and die: a system is put into the scene, a chosen time
 * passes, and the test reads back either the drawn ink or the live count. Some expectations also
 * rest on the default settings, so changing a default rate, life or speed can break a test that
 * never names it.
 */
#include "engine/particles/ParticleSystem.h"
#include "support/DrawingTest.h"

using namespace engine;

namespace {

using ParticleSystemTest = DrawingTest;

TEST_F(ParticleSystemTest, AParticleFliesAsItsFileSaysAtAnyFrameRate) {
    files.write("ball.json", R"({"texture": "white.png", "totalParticles": 1, "duration": 0, "life": 2, "angle": 0,
        "speed": 40, "gravity": [0, -60], "startSize": 4, "endSize": 12, "additive": true,
        "startColor": [1, 0, 0, 1], "endColor": [1, 0, 0, 0]})");
    ParticleSystem* system = put(ParticleSystem::create("ball.json"), {10, 60});
    // After 1 s the centre is at x = 10 + 40 and y = 60 - 60 / 2, so (50, 30), with size and alpha
    // halfway. Adding up plain steps at 30 frames a second would fall 29 or 31 units instead of
    // 30.
    for (const int framesPerSecond : {30, 144}) {
        system->resetSystem();
        host::tick(0);
        advance(1, framesPerSecond);
        draw();
        EXPECT_EQ(inkBounds(), Rect(46, 26, 8, 8));
        EXPECT_THAT(colorAt({50, 30}), IsColor(0x800000));
    }
}

TEST_F(ParticleSystemTest, EmitsSteadilyUpToItsLimitAndLetsTheLastLiveOut) {
    ParticleSystem* system = put(create<ParticleSystem>(ParticleSettings{.totalParticles = 20, .duration = 2}));
    advance(0.5f);
    EXPECT_NEAR(system->getParticleCount(), 10, 1);
    // In 0.2 s this rate would give 200 particles, so only the limit holds the count at 20.
    system->settings().emissionRate = 1000;
    advance(0.2f);
    EXPECT_EQ(system->getParticleCount(), 20);
    EXPECT_TRUE(system->isActive());
    advance(1.4f);
    EXPECT_FALSE(system->isActive());
    EXPECT_GT(system->getParticleCount(), 0);
    advance(1);
    EXPECT_EQ(system->getParticleCount(), 0);

    system->removeFromParent();
    put(system)->resetSystem();
    advance(0.1f);
    EXPECT_EQ(system->getParticleCount(), 20);
}

TEST_F(ParticleSystemTest, ThePositionTypeSaysWhatParticlesMoveWith) {
    using enum ParticleSystem::PositionType;
    // The particle is born at (20, 20). Relative adds the parent's later shift of 30 across,
    // Grouped also the system's own 40 up.
    for (const auto& [type, expected] : {std::pair(Free, Point(20, 20)), {Relative, {50, 20}}, {Grouped, {50, 60}}}) {
        scene->removeAllChildren();
        auto* system = create<ParticleSystem>(ParticleSettings{.texture = "white.png", .totalParticles = 1});
        system->setPositionType(type);
        system->setPosition({10, 10});
        Node* parent = put(Node::create(), {10, 10});
        parent->addChild(system);
        advance(0.1f);
        parent->setPositionX(40);
        system->setPositionY(50);
        draw();
        EXPECT_EQ(inkBounds().center(), expected);
    }
}

TEST_F(ParticleSystemTest, ADamagedFileGivesASystemThatEndsAtOnce) {
    files.write("damaged.json", "{\"life\": ");
    ParticleSystem* system = put(ParticleSystem::create("damaged.json"));
    advance(0.1f);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_THAT(diagnostics::misses(), testing::ElementsAre("file damaged.json"));
}

} // namespace
