/*
 * Plays a small hand-written skeleton and compares the part sprites with positions, angles and
 * opacities worked out by hand. makeFigure() writes the picture, the frame list and the motion
 * description into the first resolution folder, then creates the figure that loads them. The
 * description holds only "run", so the tests also show what happens to motions that it lacks. The
 * last test uses a hero from the game's own resources to check batching and object lifetime.
 */
#include "Base/Sprite/OVJointSpriteNode.h"

#include "engine/files/Files.h"
#include "support/GameTest.h"
#include "support/Trees.h"

namespace {

using ov::OVJointSpriteNode;
using support::IsAt;
using Motion = ov::OVJointSpriteNodeMotion;

constexpr engine::Color3 kRed{255, 0, 0};

/// A body that moves 30 units in a second, and an arm on it, 10 units out, that turns by 90 degrees meanwhile. The
/// body's opacity rises to 200, the arm's to 255.
constexpr const char* kDescription = R"({"run": {"fps": 30, "fc": 30, "p": {
    "1": {"ske": {"pi": 2, "po": [{"fd": 0, "v": "10,0"}], "ro": [{"fd": 0, "v": 0}, {"fd": 30, "v": 90}]},
          "ski": {"n": "effect-white", "ap": "0,0.5", "z": 2, "po": [{"fd": 0, "v": "4,0"}],
                  "op": [{"fd": 0, "v": 0}, {"fd": 30, "v": 255}]}},
    "2": {"ske": {"pi": -1, "po": [{"fd": 0, "v": "0,0"}, {"fd": 30, "v": "30,0"}]},
          "ski": {"n": "body", "ap": "0.5,0", "z": 1, "op": [{"fd": 0, "v": 0}, {"fd": 30, "v": 200}]}},
    "3": {"ske": {"pi": 3}, "ski": {}}}}})";

class OVJointSpriteNodeTest : public GameTest {
protected:
    // Call it once per team in a test: copy_file throws when the picture is already there. The
    // frame names must start with the stem and the motion, as in
    // "team-0-hero-77-skin-0-sprite-run-body.png".
    OVJointSpriteNode* makeFigure(int team) {
        const std::string stem = fmt::format("team-{}-hero-77-skin-0-sprite", team);
        engine::Files& files = engine::Files::instance();
        const std::string path = files.getResolutionFolders().front() + "/" + stem;
        std::filesystem::create_directories(files.getResolutionFolders().front());
        std::filesystem::copy_file(files.fullPath("icon-gold.png"), path + ".png");
        engine::writeFileAtomically(path + "-info.json", kDescription);
        const std::string frame = R"({"rect": [0, 0, 8, 8], "offset": [0, 0], "source": [8, 8]})";
        engine::writeFileAtomically(
            path + ".json",
            fmt::format(
                R"({{"size": [48, 48], "frames": {{"{0}-run-body.png": {1}, "{0}-run-effect-white.png": {1}}}}})", stem,
                frame));

        engine::Node* stage = show(engine::Node::create());
        auto* figure = OVJointSpriteNode::create(team, 77, -1, kRed);
        figure->setPosition({100, 100});
        figure->setJointSpriteNodeParent(stage, 0);
        return figure;
    }

    // The sprites come in the order of the joints "1" and "2", not in that of their "z" values,
    // which would put the body first.
    static engine::Sprite* arm(OVJointSpriteNode* figure, Motion motion) {
        return figure->getMotionNodesSprites(motion).at(0);
    }
    static engine::Sprite* body(OVJointSpriteNode* figure, Motion motion) {
        return figure->getMotionNodesSprites(motion).at(1);
    }
};

TEST_F(OVJointSpriteNodeTest, PicturesFollowTheirJointsAndAMissingMotionPlaysRunOnce) {
    OVJointSpriteNode* figure = makeFigure(0);
    figure->setScale(2);
    figure->runMotion(Motion::Attack);
    // At the start the body is at 0 and the arm's picture at 10 + 4 = 14 units. Scaled by 2 that
    // is 28, added to the figure's x of 100.
    EXPECT_THAT(arm(figure, Motion::Attack)->getPosition(), IsAt(128, 100));
    EXPECT_FALSE(arm(figure, Motion::Run)->isVisible());
    EXPECT_EQ(arm(figure, Motion::Run)->getScale(), 4);

    wait(0.5f);
    // Halfway, the body has half of its 200. A change from 0 to 255 isn't blended, so the arm is
    // fully opaque already.
    EXPECT_NEAR(body(figure, Motion::Attack)->getOpacity(), 100, 5);
    EXPECT_EQ(arm(figure, Motion::Attack)->getOpacity(), 255) << "0 to 255 is a cut";
    EXPECT_TRUE(figure->isMotionRunning());

    figure->setOpacity(51);
    // 1.2 seconds have passed by now, more than the one-second motion, so a motion that loops
    // would still be running.
    wait(0.7f);
    EXPECT_FALSE(figure->isMotionRunning());
    // The body has moved 30 and the arm sits 10 further out, at 40. The quarter turn swings the
    // picture's offset from (4, 0) to (0, -4). Scaled by 2 this gives (80, -8), hence (180, 92).
    EXPECT_THAT(arm(figure, Motion::Attack)->getPosition(), IsAt(180, 92));
    EXPECT_NEAR(arm(figure, Motion::Attack)->getRotation(), 90, 0.01);
    // The figure's opacity multiplies that of the part: 200 * 51 / 255 = 40.
    EXPECT_EQ(body(figure, Motion::Attack)->getOpacity(), 40);
}

TEST_F(OVJointSpriteNodeTest, OnlyRunAfterRunKeepsThePose) {
    OVJointSpriteNode* figure = makeFigure(0);
    figure->runMotion(Motion::Run);
    wait(0.5f);
    figure->runMotion(Motion::Run);
    // Half of the 30 units are done and the second call did not rewind them: 100 + 15 = 115.
    EXPECT_THAT(body(figure, Motion::Run)->getPosition(), IsAt(115, 100, 1));
    wait(3);
    EXPECT_TRUE(figure->isMotionRunning());

    // Coming from another motion, Run starts again at its first frame. Stopping at once freezes it
    // there, so the body stays at 100.
    figure->runMotion(Motion::Attack);
    figure->runMotion(Motion::Run);
    figure->stopMotion();
    wait(0.5f);
    EXPECT_THAT(body(figure, Motion::Run)->getPosition(), IsAt(100, 100));
    EXPECT_FALSE(body(figure, Motion::Attack)->isVisible());
}

TEST_F(OVJointSpriteNodeTest, MotionSpeedIsTruncatedForKeyframesButNotForTheDuration) {
    ov::config().arrayForKey("Team[0].Hero")->clear();
    const auto hero = support::treeOf(R"({"Motion Speed": {"run": 0.25}})");
    // The hero number 77 is an index into this array, so it needs 78 entries.
    for (int i = 0; i <= 77; ++i)
        ov::config().arrayForKey("Team[0].Hero")->add(hero);
    OVJointSpriteNode* figure = makeFigure(0);
    // The speed of 0.25 turns 30 frames per second into 7.5, so 30 frames last 4 seconds.
    EXPECT_FLOAT_EQ(figure->getMotionDuration(Motion::Run), 30 / 7.5f);

    figure->runMotions({Motion::Run, Motion::Die});
    wait(3);
    // Keyframes advance at the truncated 7 frames per second: 3 * 7 = 21 frames, and the body
    // moves one unit a frame. At 4 seconds the duration ends Run, although its keyframes have only
    // reached frame 28.
    EXPECT_THAT(body(figure, Motion::Run)->getPosition(), IsAt(121, 100, 0.3f));
    wait(1.1f);
    EXPECT_EQ(figure->getMotion(), Motion::Die);
}

TEST_F(OVJointSpriteNodeTest, TintsAllButWhitePartsAndMounts) {
    // Team 4 keeps its own colours even though makeFigure() passes red.
    EXPECT_EQ(body(makeFigure(4), Motion::Run)->getColor(), engine::kWhite);
    OVJointSpriteNode* figure = makeFigure(0);
    EXPECT_EQ(body(figure, Motion::Run)->getColor(), kRed);
    figure->setNonWhilteColor(engine::kBlack);
    EXPECT_EQ(body(figure, Motion::Fly)->getColor(), engine::kBlack);
    EXPECT_EQ(arm(figure, Motion::Fly)->getColor(), engine::kWhite);
}

TEST_F(OVJointSpriteNodeTest, AHeroIsOneDrawCallAndLeavesNothingBehind) {
    engine::Node* stage = show(engine::Node::create());
    // This first hero loads whatever stays cached, so that the count taken next differs only by
    // objects that the second hero fails to release.
    OVJointSpriteNode::create(0, 0, 0);
    wait(0.1f);
    const std::size_t objects = engine::Object::liveCount();

    OVJointSpriteNode* hero = OVJointSpriteNode::create(0, 0, 0);
    hero->setPosition({240, 100});
    hero->setJointSpriteNodeParent(stage, 0);
    hero->runMotions({Motion::JumpBegin, Motion::Jump});
    wait(0.5f);
    hero->removeJointSpriteNodeFromParent();
    wait(0.1f);
    EXPECT_EQ(engine::Object::liveCount(), objects);

    hero = OVJointSpriteNode::create(0, 0, {Motion::Stand}, false, 0);
    hero->setPosition({240, 100});
    hero->setJointSpriteNodeParent(stage, 0);
    // The statistics are read after a drawn frame. More than 5 quads in one draw call mean that
    // the parts share a batch.
    harness().capture();
    EXPECT_GT(engine::Renderer::instance().getStatistics().quads, 5);
    EXPECT_EQ(engine::Renderer::instance().getStatistics().drawCalls, 1);
}

} // namespace
