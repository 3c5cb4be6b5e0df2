/*
 * Drives the camera action and the follow action frame by frame and checks where the nodes end up.
 * OVFollow runs on the world node and moves it against the hero, so the tests read either the
 * hero's place in the view or the world's negative x. The expected numbers come from a view 480
 * wide.
 */
#include "Base/Action/OVFollow.h"
#include "Base/Action/OVNodeFollowAction.h"
#include "support/GameTest.h"
#include "support/Trees.h"

namespace {

using support::IsAt;

class FollowTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        m_world = show(engine::Node::create());
        m_hero = engine::Node::create();
        m_hero->setPosition({1000, 500});
        m_world->addChild(m_hero);
    }

    ov::OVFollow* follow(engine::Rect boundary, float viewRate) {
        auto* camera = ov::OVFollow::create(m_hero, boundary, viewRate);
        m_world->runAction(camera);
        step();
        return camera;
    }

    // Adds the two positions without a scale, which is right as long as the world node itself is
    // neither scaled nor rotated.
    engine::Point heroInView() const { return m_world->getPosition() + m_hero->getPosition(); }

    engine::Node* m_world = nullptr;
    engine::Node* m_hero = nullptr;
};

TEST_F(FollowTest, ViewRateAndZoomGlideToTheirTargets) {
    ov::OVFollow* camera = follow({}, 0.3f);
    // The view rate is the hero's share of the width: 0.3 * 480 = 144. Half way from 0.3 to 0.5 it
    // is 0.4, hence 192 below.
    EXPECT_THAT(heroInView(), IsAt(144, 203.2f));
    camera->changeViewRate(0.5f, 2);
    wait(1);
    EXPECT_THAT(heroInView(), IsAt(192, 203.2f, 1));
    wait(1.5f);
    EXPECT_EQ(camera->getViewRate(), 0.5f);

    camera->changeZoomValue(2, 0.1f);
    wait(0.2f);
    // Zoom 2 halves the distances: 0.5 * 480 / 2 = 120 and 203.2 / 2 = 101.6.
    EXPECT_THAT(heroInView(), IsAt(120, 101.6f));
    camera->changeViewRateWithConstantSpeed(0.25f, 0.1f);
    wait(1);
    // The second argument is a speed here, not a duration: after one second at 0.1 the rate has
    // gone from 0.5 to 0.4.
    EXPECT_NEAR(camera->getViewRate(), 0.4f, 0.005f);
    camera->changeZoomValue(1, 0);
    EXPECT_EQ(camera->getZoom(), 1);
}

TEST_F(FollowTest, AnEdgeThatHoldsTheCameraGivesWayGradually) {
    ov::OVFollow* camera = follow({900, 0, 5000, 2000}, 0.5f);
    // Unbounded, the world would stand at 240 - 1000 = -760, but the left edge at 900 holds it.
    EXPECT_FLOAT_EQ(m_world->getPositionX(), -900);
    camera->changeBoundary(0, 5900, 1, 60);
    wait(0.5f);
    // The waypoint lies 60 beyond the free camera position: 760 - 60 = 700. The edge glides there
    // from 900 within the second, so half way it is at 800.
    EXPECT_NEAR(m_world->getPositionX(), -800, 4) << "half way to the waypoint at 700";
    wait(0.6f);
    m_hero->setPositionX(300);
    step();
    // The free position for a hero at 300 is 60, which shows that the edge has gone on from the
    // waypoint at 700.
    EXPECT_FLOAT_EQ(m_world->getPositionX(), -60);

    m_hero->setPositionX(1000);
    camera->changeBoundary(0, 1100, 0, 0);
    step();
    EXPECT_FLOAT_EQ(m_world->getPositionX(), -620);
    camera->changeBoundary(0, 9000, 1, 60);
    wait(0.5f);
    // On the right the edge is 480 further along: 760 + 480 + 60 = 1300. Half way from 1100 it is
    // at 1200, and 1200 - 480 = 720.
    EXPECT_NEAR(m_world->getPositionX(), -720, 4) << "half way to the waypoint at 1300";
}

TEST_F(FollowTest, AShadowKeepsItsHeightUntilItsOwnerLeaves) {
    auto* shadow = engine::Node::create();
    m_world->addChild(shadow);
    auto* action = ov::OVNodeFollowAction::create(m_hero, {5, -501}, true);
    shadow->runAction(action);
    step();
    m_hero->setPosition({1010, 600});
    step();
    // x follows the hero, but y stays at 500 - 501 = -1 instead of rising to 99.
    EXPECT_THAT(shadow->getPosition(), IsAt(1015, -1));
    action->setYPosition(20);
    // The new height applies at once, without a step.
    EXPECT_THAT(shadow->getPosition(), IsAt(1015, 20));

    m_hero->removeFromParent();
    step();
    EXPECT_EQ(shadow->getRunningActionCount(), 0);
}

} // namespace
