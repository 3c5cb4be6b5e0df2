/*
 * Checks how actions change nodes over time, by playing frames and comparing positions, opacity,
 * pictures and the number of actions still running. Time is either ticked in large steps or played
 * frame by frame with wait, and the expected numbers follow from the start values and the time
 * passed. Several tests change or stop actions from inside their own callbacks.
 */
#include "engine/actions/Actions.h"

#include "StageTest.h"
#include "engine/actions/Follow.h"
#include "engine/render/ProgressBar.h"

using namespace engine;
using ActionsTest = StageTest;

TEST_F(ActionsTest, PassThroughTheirMiddleAndArriveExactly) {
    struct Case {
        const char* name;
        Ref<Action> action;
        float (*read)(Node&);
        float middle, end;
    };
    const auto x = [](Node& node) { return node.getPositionX(); };
    const auto y = [](Node& node) { return node.getPositionY(); };
    const auto scale = [](Node& node) { return node.getScaleY(); };
    const auto angle = [](Node& node) { return node.getRotation(); };
    const auto opacity = [](Node& node) { return static_cast<float>(node.getOpacity()); };
    // Each row starts from x 10, y 20, scale 2, rotation 350 and opacity 100. The jump to y 40 is
    // halfway at 30, plus its height of 50, so 80; three jumps are then at the top of the second,
    // 20 + 50. The short way from 350 to 10 passes 0. A fade-in starts from 0 and not from 100,
    // hence 127. The parallel moves have added 10 and 10 at half time.
    const Case cases[] = {
        {"moveTo", act::moveTo(1, {0.3f, 0}), x, 5.15f, 0.3f},
        {"moveBy", act::moveBy(1, {30, 0}), x, 25, 40},
        {"jumpTo", act::jumpTo(1, {0, 40}, 50), y, 80, 40},
        {"jumpBy", act::jumpBy(1, {0, 0}, 50, 3), y, 70, 20},
        {"scaleTo", act::scaleTo(1, 0, 1), scale, 1.5f, 1},
        {"scaleBy", act::scaleBy(1, 3), scale, 4, 6},
        {"rotateTo the short way", act::rotateTo(1, 10), angle, 0, 10},
        {"rotateBy", act::rotateBy(1, 300), angle, 500, 650},
        {"fadeIn", act::fadeIn(1), opacity, 127, 255},
        {"fadeTo", act::fadeTo(1, 200), opacity, 150, 200},
        {"repeat", act::repeat(act::moveBy(0.1f, {1, 0}), 10), x, 15, 20},
        {"stretch", act::stretch(act::moveBy(4, {30, 0}), 1), x, 25, 40},
        {"parallel moves add up", act::parallel({act::moveBy(0.5f, {10, 0}), act::moveBy(1, {20, 0})}), x, 30, 40},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Node* node = add();
        node->setPosition({10, 20});
        node->setScale(2);
        node->setRotation(350);
        node->setOpacity(100);
        // Every row must last one second, as the ticks below rely on it. The node runs a clone,
        // and the table keeps its own action.
        EXPECT_FLOAT_EQ(node->runAction(each.action->clone())->getDuration(), 1);
        host::tick(0.5f);
        EXPECT_NEAR(each.read(*node), each.middle, 0.001);
        // Goes to 1.1 seconds, past the end, so the exact comparison fails if an action overshoots
        // or stops just short of its target.
        host::tick(0.6f);
        EXPECT_EQ(each.read(*node), each.end);
        EXPECT_EQ(node->getRunningActionCount(), 0);
    }
}

TEST_F(ActionsTest, LoopsDoNotDriftAndZeroDurationsDoNotHang) {
    int beats = 0, spins = 0;
    Node* node = add();
    // A delay of 0.025 seconds is one and a half frames. The time left over must carry into the
    // next round: 61 frames last 1.017 seconds and hold 40 rounds, while rounds that each began on
    // a frame would take two frames and give about 30.
    node->runAction(act::repeatForever(act::sequence({act::delay(0.025f), nullptr, act::call([&] { ++beats; })})));
    // A round without duration could repeat for ever within one frame. It is expected to run once
    // a frame, so 61 times.
    node->runAction(act::repeatForever(act::sequence({act::moveTo(0, {5, 5}), act::call([&] { ++spins; })})));
    // Actions with nothing in them must end by themselves, so that only the two loops above are
    // still running at the end.
    for (Action* empty : {act::sequence({}), act::parallel({}), act::repeatForever(nullptr), act::blink(-1, 0),
                          act::stretch(act::delay(1), 0), act::call({})})
        node->runAction(empty);
    wait(1 + kFrame);
    EXPECT_EQ(beats, 40);
    EXPECT_EQ(spins, 61);
    EXPECT_THAT(node->getPosition(), IsAt(5, 5));
    EXPECT_EQ(node->getRunningActionCount(), 2);
}

// Each ending runs in the middle of the action that it stops. Neither the rest of its sequence,
// nor its neighbour in the parallel, nor a further repeat may run after it, so later stays 0.
TEST_F(ActionsTest, ACallbackMayStopItsActionOrRemoveItsNode) {
    const std::function<void(Node*)> endings[] = {[](Node* node) { node->stopActionByTag(7); },
                                                  [](Node* node) { node->stopAllActions(); },
                                                  [](Node* node) { node->removeFromParent(); }};
    for (const auto& ending : endings) {
        int later = 0;
        Action* inner = act::sequence({act::callWithNode(ending), act::call([&] { ++later; })});
        // The tag belongs to the outermost action, so stopping by tag ends the whole of it and not
        // just the inner sequence.
        add()->runAction(act::repeat(act::parallel({inner, act::call([&] { ++later; })}), 3))->setTag(7);
        wait(0.1f);
        EXPECT_EQ(later, 0);
    }
}

TEST_F(ActionsTest, ACallbackMayRestartItsOwnAction) {
    int rounds = 0, ends = 0;
    Node* node = add();
    Ref<Action> action;
    // Restarts the action from one of its own steps. The first two rounds are cut off there and
    // never reach the last call; the third is left alone, so ends comes to 1 after 3 rounds.
    const auto again = [&] {
        if (++rounds < 3)
            node->runAction(action);
    };
    action = act::sequence({act::delay(0.1f), act::call(again), act::call([&] { ++ends; })});
    node->runAction(action);
    // Rounds end at 0.1 and 0.2 seconds, so two have been counted by now.
    wait(0.25f);
    EXPECT_EQ(rounds, 2);
    wait(1);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(ends, 1);
}

// Each run has to keep its own progress, also where the action is a part of a sequence. Shared
// progress would move the nodes by different amounts instead of 5 each.
TEST_F(ActionsTest, OneActionCanServeSeveralNodesAtOnce) {
    Action* move = act::moveBy(1, {10, 0});
    Node* nodes[] = {add(), add(), add()};
    nodes[0]->runAction(move);
    nodes[1]->runAction(move);
    nodes[2]->runAction(act::sequence({move}));
    wait(0.5f);
    for (const Node* node : nodes)
        EXPECT_THAT(node->getPosition(), IsAt(5, 0));
}

TEST_F(ActionsTest, BlinkGivesVisibilityBackEvenWhenStopped) {
    Node* node = add();
    // Two blinks in one second take half a second each and begin hidden: hidden at 0.1, visible at
    // 0.4, and hidden again at 0.6, which is when the action is stopped.
    node->runAction(act::blink(1, 2));
    wait(0.1f);
    EXPECT_FALSE(node->isVisible());
    wait(0.3f);
    EXPECT_TRUE(node->isVisible());
    wait(0.2f);
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionsTest, FollowKeepsUpInTheSameFrameAndWithinTheWorld) {
    Node* world = add();
    Node* hero = Node::create();
    world->addChild(hero);
    world->runAction(Follow::create(hero, {0, 0, 1000, 200}));
    Point next(400, 0);
    // Moves the hero within the same frame that is checked, so a Follow that acted on last frame's
    // position would be seen to lag.
    scene->schedule("run", 0, [&](float) { hero->setPosition(next); });
    wait(kFrame);
    // The view is 480 wide, so a hero at 400 is centred by 240 - 400 = -160. The world is only 200
    // high in a view of 320, so it is centred instead: (320 - 200) / 2 = 60.
    EXPECT_THAT(world->getPosition(), IsAt(-160, 60));
    next.x = 990;
    wait(kFrame);
    // Centring 990 would need -750, but the world's right edge stops it at 480 - 1000 = -520.
    EXPECT_THAT(world->getPosition(), IsAt(-520, 60));

    scene->unschedule("run");
    // Follow must notice that its target has gone and end by itself.
    hero->removeFromParent();
    wait(kFrame);
    EXPECT_EQ(world->getRunningActionCount(), 0);
}

TEST_F(ActionsTest, AnimationsShowEachFrameInTurnAndMayGiveTheEarlierOneBack) {
    const auto frame = [] { return makeRef<SpriteFrame>(nullptr, Rect(0, 0, 10, 10)); };
    const Ref<SpriteFrame> before = frame(), first = frame(), second = frame(), third = frame();
    for (const bool restore : {false, true}) {
        SCOPED_TRACE(restore);
        auto* sprite = Sprite::createWithSpriteFrame(before);
        scene->addChild(sprite);
        // The null frame is left out, so three frames of 0.1 seconds remain and the duration is
        // 0.3.
        const Ref<Action> animation = act::animate({first, nullptr, second, third}, 0.1f, restore)->setTag(4);
        EXPECT_FLOAT_EQ(animation->getDuration(), 0.3f);
        EXPECT_EQ(sprite->runAction(animation->clone())->getTag(), 4);
        std::vector<SpriteFrame*> shown;
        for (int frames = 0; frames < 30; ++frames) {
            // Notes a picture only when it changes, and looks before the tick, so the list begins
            // with the sprite's first picture. The 30 frames last 0.5 seconds, long enough to see
            // what stays after the end.
            if (shown.empty() || shown.back() != sprite->getSpriteFrame())
                shown.push_back(sprite->getSpriteFrame());
            host::tick(kFrame);
        }
        std::vector<SpriteFrame*> expected{before, first, second, third};
        if (restore)
            expected.push_back(before);
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(sprite->getRunningActionCount(), 0);
    }
}

TEST_F(ActionsTest, ProgressActionsFillABarAndLeaveOtherNodesAlone) {
    auto* bar = ProgressBar::create(Sprite::create());
    scene->addChild(bar);
    bar->setPercentage(10);
    bar->runAction(act::sequence({act::progressTo(1, 50), act::progressFromTo(1, 100, 0)}));
    // Halfway from 10 to 50 is 30. At 1.5 seconds the second action is halfway from 100 to 0, and
    // at 2.1 it has ended on 0.
    wait(0.5f);
    EXPECT_NEAR(bar->getPercentage(), 30, 0.01);
    wait(1);
    EXPECT_NEAR(bar->getPercentage(), 50, 0.01);
    wait(0.6f);
    EXPECT_EQ(bar->getPercentage(), 0);

    // A plain node has no percentage, so the action reports a failed assertion that names
    // ProgressBar and the test goes on.
    add()->runAction(act::progressTo(0.1f, 50));
    wait(0.2f);
    EXPECT_THAT(diagnostics::failedAssertions(), testing::Contains(testing::HasSubstr("ProgressBar")));
    diagnostics::clear();
}
