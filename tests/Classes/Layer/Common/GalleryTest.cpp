/*
 * Shows dialogs, the friends list, the loading panels, labels and jointed figures, and saves a
 * picture of each. Every test runs twice, once with full-size pictures and once with halved ones,
 * and the mode's name ends the file name. A few sizes are also checked against the same numbers in
 * both modes, so a piece that changes size with the resolution fails. The stage is a plain scene
 * with a coloured backdrop on which loose pieces are placed.
 */
#include "FriendsDialog.h"

#include "Base/Device/OVAssetsManager.h"
#include "Base/Sprite/OVJointSpriteNode.h"
#include "Base/UI/Boxes.h"
#include "DataManager/UserData.h"
#include "Layer/Common/AlertWithSpriteLayer.h"
#include "Layer/Common/LoadingLayer.h"
#include "engine/render/TextureCache.h"
#include "support/GameTest.h"

#include <regex>

namespace {

using Motion = ov::OVJointSpriteNodeMotion;

constexpr engine::Color3 kSky{110, 190, 240};
constexpr engine::Color3 kPlum{59, 35, 64};

/// The shared pieces in both resolution modes, saved as pictures to look at. They must measure the same in each.
class GalleryTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    bool isHigh() const { return GetParam() == "high"; }
    void beforeLaunch() override { UserData::sharedUserData()->setIsResolutionHigh(isHigh()); }

    void SetUp() override {
        GameTest::SetUp();
        // The halved pictures must be ready before the stage makes its first sprite.
        if (!isHigh())
            halvePictures();
        m_stage = show(engine::Node::create());
        m_stage->addChild(ov::nodeutil::getWindowBoxSprite(kSky, 1));
    }

    // Prepares half-size copies of just the pictures these tests show, which saves working through
    // the rest.
    void halvePictures() {
        // Matches on the start of the file name: "button-ok-pressed.png" passes and
        // "button-back.png" does not. A test that shows a picture of another family needs its
        // prefix added here.
        const std::regex used(R"(/(alert-|loading-|button-(ok|yes|no|close)|icon-|1x1|team-0-hero-0-skin-0)[^/]*$)");
        ov::OVAssetsManager* assets = ov::OVAssetsManager::sharedAssetsManager();
        ov::OVAssetsManager::Paths paths = assets->getPngPaths(false);
        std::erase_if(paths, [&](const std::string& path) { return !std::regex_search(path, used); });
        bool isDone = false;
        assets->prepareHalfSizePngs(paths, false, {}, [&] { isDone = true; });
        // The work reports its end through the callback, so the test keeps running the game until
        // then, for 60 seconds at most.
        ASSERT_TRUE(waitUntil([&] { return isDone; }, 60));
    }

    // Waits for opening motions to finish, then saves for example "alert-high" or "alert-low".
    void look(const std::string& name) {
        wait(0.3f);
        shot(name + "-" + GetParam());
    }

    engine::Node* m_stage = nullptr;
};

TEST_P(GalleryTest, Dialogs) {
    showAlert(ov::text("message.disconnect"));
    // The same size is expected in both modes, which shows that halved pictures are still laid out
    // at full size.
    EXPECT_EQ(expect<AlertLayer>()->getChildren().at(1)->getContentSize(), engine::Size(320, 206));
    look("alert");
    back();
    askYesNo("Leave the run? The hammer that it cost stays spent.", {});
    look("yes-no-alert");
    back();
    showIconAlert("gold", "You found 120 gold in the hedge!");
    look("icon-alert");
    back();
    // Mixes Latin and Chinese text with a line break, so the picture shows how both are set in one
    // message.
    askYesNoWithIcon("gem", "Hatch this egg right now for 20 gems?\n恭喜您成功领取奖励。", {});
    look("image-alert");
    back();

    support::configure("layer.prize", R"json({
        "background": {"image": "alert-frame.png", "position": "240,168/c"},
        "message": {"size": "270,90", "size(image)": "170,90", "position": "205,160/c", "anchorPoint": "0,0.5",
                    "color": "169,1,86", "horizontalAlignment": 0},
        "sprite": {"position": "150,160/c"}, "animation": {"position": "172,182/c"}})json");
    auto* prize =
        AlertWithSpriteLayer::create(AlertType::NoButtons, "A picture, an animation and a message that wraps.", "prize",
                                     {.picture = "alert-icon-gold.png", .sheet = "loading-twinkle"});
    prize->show();
    look("sprite-alert");
    prize->hide();

    FriendsDialog* friends = FriendsDialog::create();
    friends->show();
    friends->list->centerRow(50);
    // Moves the list 12 points from the centred position, so the picture shows it between two
    // resting places.
    drag({220, 150}, {220, 162}, 1);
    look("list");
    friends->hide();

    // Each photo panel in turn; the overlay picks one at random each time it shows.
    LoadingLayer* overlay = LoadingLayer::sharedLoadingLayer();
    for (int panel = 0; panel < ov::config().countForKey("layer.loading.photo"); ++panel) {
        const engine::Texture* photo =
            engine::TextureCache::instance().addImage(fmt::format("loading-photo-{}.png", panel));
        // Shows the overlay again until the wanted panel turns up. The break leaves it open for
        // the picture, and the assertion below catches the case where 100 tries were not enough.
        for (int tries = 0; tries < 100; ++tries) {
            overlay->show("正在努力加载～"); // What the fight button shows.
            if (overlay->getChildByTag<engine::Sprite>(2)->getTexture() == photo)
                break;
            overlay->hide();
        }
        ASSERT_EQ(overlay->getChildByTag<engine::Sprite>(2)->getTexture(), photo);
        look(fmt::format("loading-{}", panel));
        overlay->hide();
    }
}

TEST_P(GalleryTest, LabelsAndJointedSprites) {
    const std::array<engine::Node*, 4> pieces{
        ov::OVLabelTTF::createWithStroke("Stroked 1,240", ov::boldFont(), 20, 2, kPlum),
        ov::OVLabelTTF::createWithStroke("Small stroked words", ov::defaultFont(), 12, 1, engine::kBlack),
        ov::OVLabelTTF::createWithBottomShadow("Shadowed", ov::boldFont(), 20, 4, kPlum),
        ov::nodeutil::getRectSprite(100, 30, 2, kPlum, 1)};
    for (int i = 0; engine::Node * piece : pieces) {
        // Fills two columns, at x 140 and 340, and two lines, at y 285 and 240. The whole-number
        // division i / 2 gives the line: piece 3 lands at (340, 240).
        piece->setPosition({140.f + 200.f * float(i % 2), 285.f - 45.f * float(i / 2)});
        m_stage->addChild(piece);
        ++i;
    }
    ov::OVJointSpriteNode* hero = nullptr;
    for (float x = 90; const Motion motion : {Motion::Run, Motion::Attack, Motion::Fly, Motion::Stand}) {
        hero = ov::OVJointSpriteNode::create(0, 0, 0);
        // std::exchange yields the old x and stores the next, so the figures stand at 90, 205, 320
        // and 435. The variable hero ends up holding the last one, the standing figure measured
        // below.
        hero->setPosition({std::exchange(x, x + 115), 50});
        hero->setJointSpriteNodeParent(m_stage, 0);
        hero->runMotion(motion);
    }
    look("labels-and-figures");

    // Starts as an empty rectangle at the figure's position and grows to enclose each of its
    // pictures.
    engine::Rect bounds(hero->getPosition(), {});
    for (const engine::Sprite* picture : hero->getMotionNodesSprites(Motion::Stand))
        bounds = bounds.united(picture->getBoundingBox());
    // Accepts heights from 85 to 125. A figure drawn at half or double size would fall well
    // outside.
    EXPECT_NEAR(bounds.size.height, 105, 20);

    m_stage->removeAllChildren();
    // Clearing the stage removed the backdrop as well, so it is added again.
    m_stage->addChild(ov::nodeutil::getWindowBoxSprite(kSky, 1));
    // One run, four times, each a quarter of a stride behind the one before.
    for (int i = 0; i < 4; ++i) {
        auto* runner = ov::OVJointSpriteNode::create(0, 0, 0);
        // The first runner stands at x 435 and the last at 90, so from left to right each is a
        // quarter further through the stride.
        runner->setPosition({90.f + 115.f * float(3 - i), 50});
        runner->setJointSpriteNodeParent(m_stage, 0);
        runner->runMotion(Motion::Run);
        // The delay between starts makes the offset; started together, the four would show the
        // same pose.
        wait(runner->getMotionDuration(Motion::Run) / 4);
    }
    look("run-cycle");
}

INSTANTIATE_TEST_SUITE_P(Resolution, GalleryTest, testing::Values("high", "low"),
                         [](const auto& info) { return info.param; });

} // namespace
