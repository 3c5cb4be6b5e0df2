/*
 * Checks the scene graph by what comes out of it after frames have run: coordinates, child order,
 * opacity, schedules, actions, parallax, scene fades and the fit of the view. The fixture tests
 * put nodes on the stage, let time pass with `wait` or `host::tick`, then compare positions,
 * counts or logs. A Diarist notes an event after its base class has handled it, so a child's entry
 * comes before its parent's. The diary belongs to the test and has to outlive the scenes that
 * write to it.
 */
#include "StageTest.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParallaxNode.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using NodeTest = StageTest;

/// Writes its life on stage into a diary.
class Diarist : public Scene {
public:
    Diarist(std::string name, std::vector<std::string>& diary) : m_name(std::move(name)), m_diary(diary) {}
    ~Diarist() override { note("died"); }

    void onEnter() override {
        Scene::onEnter();
        note("entered");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        note("settled");
    }
    void onExit() override {
        Scene::onExit();
        note("left");
    }

private:
    void note(const char* event) { m_diary.push_back(m_name + " " + event); }

    std::string m_name;
    std::vector<std::string>& m_diary;
};

} // namespace

TEST_F(NodeTest, ConvertsThroughAnchorScaleAndRotation) {
    Layer* layer = add<Layer>();
    layer->setScale(0.5f);
    EXPECT_THAT(layer->convertToWorldSpace({0, 0}), IsAt(120, 80)) << "a layer scales about its centre";

    Node* node = Node::create();
    node->setContentSize({20, 10});
    node->setAnchorPoint({0.5f, 0});
    node->setPosition({100, 100});
    node->setScaleX(2);
    node->setRotation(90);
    layer->addChild(node);
    // The anchor is 10 units in, so doubled in width the node spans -20 to 20 across and 0 to 10
    // up. The clockwise quarter turn makes that 100 to 110 by 80 to 120 in the layer. The node's
    // far corner lands on (110, 80) there, which the half-size layer puts at 120 + 55 = 175 and 80
    // + 40 = 120.
    EXPECT_THAT(node->getBoundingBox().origin, IsAt(100, 80));
    EXPECT_THAT(node->convertToWorldSpace({20, 10}), IsAt(175, 120));
    EXPECT_THAT(node->convertToNodeSpace({175, 120}), IsAt(20, 10));

    // A width of zero cannot be inverted, so the only demand is that no point of the world falls
    // inside such a node.
    node->setScaleX(0);
    EXPECT_FALSE(Rect(0, 0, 20, 10).contains(node->convertToNodeSpace({170, 130})));
}

TEST_F(NodeTest, OrdersChildrenByDepthThenArrivalAndRefusesBadOnes) {
    for (const auto& [tag, z] : {std::pair(1, 5), {2, -1}, {3, 5}, {4, 0}})
        scene->addChild(Node::create(), z, tag);
    // A new depth counts as a new arrival: node 2 goes behind 1 and 3 in the list, though it was
    // added before 3.
    scene->getChildByTag(2)->setZOrder(5);
    scene->addChild(nullptr);
    Node::create()->addChild(scene->getChildByTag(1));

    std::vector<int> tags;
    for (const Node* child : scene->getChildren())
        tags.push_back(child->getTag());
    EXPECT_THAT(tags, ElementsAre(4, 1, 3, 2));
    // One failure is for the null child, the other for a child that already has a parent.
    EXPECT_EQ(diagnostics::failedAssertions().size(), 2u);
}

TEST_F(NodeTest, CascadesOpacityOnlyWhileAsked) {
    Node* parent = add();
    const Ref<Node> child = Node::create();
    child->setOpacity(100);
    parent->setOpacity(51);
    parent->addChild(child);
    EXPECT_EQ(child->getDisplayedOpacity(), 100);
    parent->setCascadeOpacityEnabled(true);
    // 100 * 51 / 255 = 20; the child's own opacity stays 100 and shows again once it is removed.
    EXPECT_EQ(child->getDisplayedOpacity(), 20);
    child->removeFromParent();
    EXPECT_EQ(child->getDisplayedOpacity(), 100);
}

TEST_F(NodeTest, SchedulesKeepTheirRateAtAnyFrameRate) {
    for (const int framesPerSecond : {30, 60, 144}) {
        int ticks = 0;
        float total = 0;
        Node* node = add();
        node->schedule("tick", 0.1f, [&](float dt) { ++ticks, total += dt; });
        // The extra frame makes up for rounding in the sum of the steps, and the tolerance of 0.04
        // covers it even at 1/30 s. At 144 frames per second 0.1 s is 14.4 frames, so a timer that
        // dropped the remainder would fire every 15 frames and reach only 96 ticks.
        for (int frame = 0; frame < 10 * framesPerSecond + 1; ++frame)
            host::tick(1.f / framesPerSecond);
        // The callback refers to `ticks` and `total`, which end with this pass of the loop.
        node->removeFromParent();
        EXPECT_EQ(ticks, 100) << framesPerSecond;
        EXPECT_NEAR(total, 10, 0.04) << framesPerSecond;
    }
}

TEST_F(NodeTest, AScheduleMayReplaceItselfOrRemoveItsNode) {
    std::string calls;
    Node* node = add();
    const WeakRef<Node> watched = node;
    node->schedule("job", 0, [&](float) {
        node->schedule("job", 0, [&](float) {
            node->removeFromParent();
            // This runs after the node has let go of its schedules, so the running closure must
            // stay alive until it returns.
            calls += 'b';
        });
        calls += 'a';
    });
    wait(kFrame);
    EXPECT_EQ(calls, "a");
    wait(1);
    EXPECT_EQ(calls, "ab");
    EXPECT_FALSE(watched);
}

TEST_F(NodeTest, TimeStandsStillOffStageAndWhilePaused) {
    const Ref<Node> node = Node::create();
    node->runAction(act::moveBy(4, {40, 0}));
    wait(1);
    add()->addChild(node);
    wait(1);
    scene->pauseSubtree();
    wait(1);
    scene->resumeSubtree();
    director.pause();
    wait(1);
    director.resume();
    wait(1);
    // The action moves 10 units a second, and only the second and the last of the five waits
    // count.
    EXPECT_THAT(node->getPosition(), IsAt(20, 0));
}

TEST_F(NodeTest, ParallaxLayersFollowTheirShare) {
    Node* world = add();
    auto* parallax = ParallaxNode::create();
    Node* hills = Node::create();
    world->addChild(parallax);
    parallax->addLayer(hills, 0, {0.25f, 0}, {10, 20});
    world->setPosition({-100, -40});
    host::draw();
    // Across, 10 + 0.25 * -100 = -15; upwards the share is 0, so the hills stay at their offset of
    // 20.
    EXPECT_THAT(hills->convertToWorldSpace({}), IsAt(-15, 20));
}

TEST_F(NodeTest, AFadeChangesScenesHalfwayAndSparesTheNotificationNode) {
    std::vector<std::string> diary;
    director.replaceScene(create<Diarist>("old", diary));
    wait(kFrame);
    bool rang = false;
    director.getNotificationNode()->runAfter(0.9f, [&] { rang = true; });

    director.replaceScene(create<Diarist>("new", diary), 1);
    wait(0.4f);
    EXPECT_THAT(std::exchange(diary, {}), ElementsAre("old entered", "old settled"));
    wait(0.2f);
    director.getRunningScene()->addChild(create<Diarist>("child", diary));
    // The change comes at 0.5 s, between the two waits. A child added during the second half
    // enters at once but settles only with its scene, when the fade ends.
    EXPECT_THAT(std::exchange(diary, {}), ElementsAre("old left", "old died", "new entered", "child entered"));
    wait(0.5f);
    EXPECT_THAT(diary, ElementsAre("child settled", "new settled"));
    EXPECT_TRUE(rang);
    // The scenes still on stage write to `diary` as they leave and die, so they have to go before
    // it does.
    director.clearStage();
}

TEST_F(NodeTest, ANarrowOrResizedWindowNeverCropsTheDesignArea) {
    View& view = Director::instance().getView();
    for (const Size first : {Size(960, 640), Size(960, 800)}) {
        view.setFrameSize(first);
        view.setDesignResolution({480, 320}, FitPolicy::NoBorder);
        host::resize({960, 800});
        // Scale 2 gives 960 x 640 with bands of 80 above and below. NoBorder alone would scale by
        // 2.5 in the taller window and cut 120 pixels off either side.
        EXPECT_EQ(view.getViewport(), Rect(0, 80, 960, 640));
    }
}

TEST(View, FitsTheDesignAreaByPolicy) {
    // The last point is the design position of the surface's top left pixel. ShowAll has a band of
    // 80 pixels at scale 2, hence 320 + 40 = 360; NoBorder hides 120 pixels at scale 2.5, hence
    // 48.
    const std::tuple<FitPolicy, Rect, Point> cases[] = {{FitPolicy::ShowAll, {0, 80, 960, 640}, {0, 360}},
                                                        {FitPolicy::NoBorder, {-120, 0, 1200, 800}, {48, 320}},
                                                        {FitPolicy::ExactFit, {0, 0, 960, 800}, {0, 320}}};
    for (const auto& [policy, viewport, topLeft] : cases) {
        View view;
        view.setFrameSize({960, 800});
        view.setDesignResolution({480, 320}, policy);
        EXPECT_EQ(view.getViewport(), viewport);
        EXPECT_THAT(view.surfaceToDesign({0, 0}), IsAt(topLeft.x, topLeft.y));
        EXPECT_THAT(view.designToSurface(topLeft), IsAt(0, 0));
    }
}
