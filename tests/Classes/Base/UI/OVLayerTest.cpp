/*
 * Plays touches on a scrolling layer and checks where it comes to rest and how often its button
 * fires. The tests build a layer with makeLayer, drag it mostly with stroke, which lets no frame
 * pass, and then call settled, which runs 0.3 s before it reads the position. Because the clock
 * stands still within a stroke unless seconds are given, a test can tell the drag itself from the
 * fling that may follow. Content taller than the 320 points of the window has a negative y while
 * its top is in view.
 */
#include "Base/UI/OVLayer.h"

#include "Base/UI/Boxes.h"
#include "Base/UI/OVMenuItemSprite.h"
#include "support/GameTest.h"
#include "support/Trees.h"

namespace {

using engine::Point;
using engine::host::TouchPhase;
using ov::OVLayerScrollFreedom;
using ov::OVLayerScrollPolicy;
using support::IsAt;

/// A layer with one large button in the middle of the window.
class OVLayerTest : public GameTest {
protected:
    void makeLayer(OVLayerScrollPolicy policy, engine::Size size = {480, 320}, Point position = {}) {
        m_layer = ov::OVLayer::create();
        m_layer->initMenu();
        m_layer->setScrollPolicy(policy);
        m_layer->setContentSize(size);
        m_layer->setPosition(position);
        m_button = ov::OVMenuItemSprite::create(ov::nodeutil::getBoxSprite(200, 200, engine::kWhite, 1), nullptr,
                                                [this](engine::MenuItem*) { ++m_presses; });
        // Taking the layer's position off keeps the button at (240, 160) in the window: in a layer
        // at (0, -300) it goes to (240, 460).
        m_button->setPosition(Point(240, 160) - position);
        m_layer->getMenu()->addChild(m_button);
        show(m_layer);
    }

    /// Touches the points in turn, and lifts after the time. No frame passes.
    void stroke(std::initializer_list<Point> points, double seconds = 0) {
        harness().touch(TouchPhase::Began, *points.begin());
        for (const Point point : std::span(points).subspan(1))
            harness().touch(TouchPhase::Moved, point);
        // The time passes after the last move, so it lowers the average speed of the drag without
        // moving the finger.
        advanceClock(seconds);
        harness().touch(TouchPhase::Ended, *std::rbegin(points));
    }

    Point settled() {
        wait(0.3f);
        return m_layer->getPosition();
    }

    ov::OVLayer* m_layer = nullptr;
    ov::OVMenuItemSprite* m_button = nullptr;
    int m_presses = 0;
};

TEST_F(OVLayerTest, FlingsAtTheAverageSpeedUpToALimit) {
    // The drag goes up 100 points, from -2000 to -1900. Over 0.25 s that is 400 points a second
    // and gives a fling of 60. Over 0.02 s the same ratio would give 750, but the limit holds it
    // at 400. With no time elapsed there is no fling.
    for (const auto& [seconds, fling] : {std::pair{0.25, 60.f}, {0.02, 400.f}, {0.0, 0.f}}) {
        makeLayer(OVLayerScrollPolicy::Vertical, {480, 3000}, {0, -2000});
        stroke({{20, 100}, {50, 200}}, seconds);
        EXPECT_THAT(settled(), IsAt(0, -1900 + fling, 0.5f)) << seconds;
    }
}

TEST_F(OVLayerTest, SmallContentSettlesAtTheTopLeft) {
    makeLayer(OVLayerScrollPolicy::Both, {100, 100});
    stroke({{20, 100}, {50, 20}});
    // The top edge meets the top of the window at 320 - 100 = 220.
    EXPECT_THAT(settled(), IsAt(0, 220));
}

TEST_F(OVLayerTest, FreeContentFollowsPastTheEdgeAndBoundedContentDoesNot) {
    makeLayer(OVLayerScrollPolicy::Vertical, {480, 1000}, {0, -680});
    int bounces = 0;
    std::vector<float> targets;
    m_layer->setOnTopBounce([&] { ++bounces; });
    m_layer->setOnScroll([&](Point target) { targets.push_back(target.y); });

    stroke({{20, 200}, {20, 140}});
    // The layer starts with its top at the edge, 320 - 1000 = -680. The callback hears where the
    // drag leads and then, on release, where the layer will return to, before any frame has
    // passed.
    EXPECT_THAT(targets, testing::ElementsAre(-740, -680));
    EXPECT_THAT(settled(), IsAt(0, -680));
    EXPECT_EQ(bounces, 0);
    // A pull of 60 was no bounce, but one of 61 is.
    stroke({{20, 200}, {20, 139}});
    EXPECT_EQ(bounces, 1);

    settled();
    m_layer->setScrollFreedom(OVLayerScrollFreedom::Bounded);
    stroke({{20, 200}, {20, 100}});
    // Read without settling: a bounded layer never leaves the edge, so there is nothing to return
    // from.
    EXPECT_THAT(m_layer->getPosition(), IsAt(0, -680));
}

TEST_F(OVLayerTest, OnlyTheFirstFingerScrolls) {
    makeLayer(OVLayerScrollPolicy::Horizontal, {2000, 320}, {-500, 0});
    harness().touch(TouchPhase::Began, {20, 20}, 0);
    harness().touch(TouchPhase::Began, {400, 20}, 1);
    harness().touch(TouchPhase::Moved, {300, 20}, 1);
    harness().touch(TouchPhase::Ended, {300, 20}, 1);
    harness().touch(TouchPhase::Moved, {50, 40}, 0);
    // Finger 0 alone moves the layer, by its 30 points to the right; its 20 points up fall to the
    // horizontal policy.
    EXPECT_THAT(settled(), IsAt(-470, 0));
}

TEST_F(OVLayerTest, ANewDragTakesOverFromAFling) {
    makeLayer(OVLayerScrollPolicy::Vertical, {480, 3000}, {0, -2000});
    stroke({{20, 100}, {20, 200}}, 0.02);
    stroke({{20, 100}, {20, 110}});
    // The second drag starts from -1900, where the first left the layer, and adds 10. A fling
    // still running would have carried it on by hundreds of points.
    EXPECT_THAT(settled(), IsAt(0, -1890));
}

TEST_F(OVLayerTest, AButtonInAListFiresOnlyForATap) {
    makeLayer(OVLayerScrollPolicy::Vertical);
    stroke({{240, 160}, {260, 160}});
    EXPECT_EQ(m_presses, 0);
    // What counts is how far from its start the finger lifts, not how far it strayed: 20 points
    // away is a drag, 19 is a tap, even after a detour of 50.
    stroke({{240, 160}, {290, 160}, {259, 160}});
    EXPECT_EQ(m_presses, 1);

    makeLayer(OVLayerScrollPolicy::None);
    harness().touch(TouchPhase::Began, {240, 160});
    EXPECT_FLOAT_EQ(m_button->getScale(), 0.95f);
    harness().touch(TouchPhase::Moved, {290, 160});
    harness().touch(TouchPhase::Ended, {290, 160});
    EXPECT_FLOAT_EQ(m_button->getScale(), 1);
    // Without scrolling, a release 50 points away still fires as it is over the button. The count
    // runs on from the first layer.
    EXPECT_EQ(m_presses, 2);
}

TEST_F(OVLayerTest, TouchesOutsideTheViewportDoNothing) {
    makeLayer(OVLayerScrollPolicy::Vertical, {480, 1000}, {0, -300});
    m_layer->setViewport({0, 0, 480, 150});
    m_layer->setIsViewportEnabled(true);
    // The viewport is measured in the window. This touch is on the button, which reaches from y 60
    // to 260, but above the viewport's 150.
    stroke({{240, 200}, {240, 210}});
    EXPECT_THAT(settled(), IsAt(0, -300));
    EXPECT_EQ(m_presses, 0);
    stroke({{240, 100}, {240, 110}});
    EXPECT_THAT(settled(), IsAt(0, -290));
    EXPECT_EQ(m_presses, 1);
}

TEST_F(OVLayerTest, ANewScrollSizeLeavesEverythingWhereItWasOnScreen) {
    makeLayer(OVLayerScrollPolicy::Vertical);
    auto* child = engine::Node::create();
    m_layer->addChild(child);
    m_layer->setScrollSize({480, 1000});
    // The layer moves down by 680 to keep its top in place, so its children must move up by as
    // much to stay put on screen.
    EXPECT_THAT(m_layer->getPosition(), IsAt(0, -680));
    EXPECT_THAT(support::centerOf(*m_button), IsAt(240, 160));
    EXPECT_THAT(support::centerOf(*child), IsAt(0, 0));
}

} // namespace
