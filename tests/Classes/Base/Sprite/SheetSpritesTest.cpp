/*
 * Writes small sprite sheets to disk and checks what is built from them: animations, pixel
 * formats, and units made of several parts that are drawn from several sheets. A multi-sprite node
 * holds one sprite per part, and its holder keeps one batch per part, so both must have the same
 * number. ResourceManager supplies the matching arrays for the two. Every frame is the same 8 by 8
 * corner of one icon, because the tests compare names, counts and durations and never the picture
 * itself.
 */
#include "Base/Sprite/OVMultiSpriteBatchNode.h"
#include "Base/Sprite/ResourceManager.h"
#include "engine/actions/Actions.h"
#include "engine/files/Files.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "support/GameTest.h"
#include "support/Trees.h"

namespace {

using ov::OVMultiSpriteBatchNode;
using ov::OVMultiSpriteNode;
using testing::ElementsAre;
using testing::HasSubstr;

class SheetSpritesTest : public GameTest {
protected:
    /// A sheet with the frames that the format names for the numbers from `first` to `last`.
    void writeSheet(const std::string& name, std::string_view format, int first, int last) {
        engine::Files& files = engine::Files::instance();
        const std::filesystem::path folder = files.getResolutionFolders().front();
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(files.fullPath("icon-gold.png"), folder / (name + ".png"));
        std::vector<std::string> frames;
        for (int i = first; i <= last; ++i)
            frames.push_back('"' + ov::formatText(format, i) +
                             R"(": {"rect": [0, 0, 8, 8], "offset": [0, 0], "source": [8, 8]})");
        // In the format, doubled braces stand for single ones; the lone pair in the middle takes
        // the joined frames.
        engine::writeFileAtomically(folder / (name + ".json"),
                                    fmt::format(R"({{"size": [48, 48], "frames": {{{}}}}})", fmt::join(frames, ",")));
    }

    void loadSheet(const std::string& name, int first, int last, bool sixteenBit = false) {
        writeSheet(name, name + "-%d.png", first, last);
        resources().preloadSpriteSheetToCache(name, sixteenBit);
    }

    static ResourceManager& resources() { return *ResourceManager::sharedResourceManager(); }
};

TEST_F(SheetSpritesTest, AnimationsCountFramesFromZeroToTheFirstGap) {
    loadSheet("five", 0, 4, true);
    loadSheet("late", 1, 4);
    loadSheet("long", 0, 129);
    // At 1 second a frame, frames 0 to 4 last 5 seconds. The sheet of 130 frames yields 128, the
    // most that are taken.
    EXPECT_FLOAT_EQ(resources().createAnimActionWithFile("five-%d.png", 1)->getDuration(), 5);
    EXPECT_FLOAT_EQ(resources().createAnimActionWithFile("long-%d.png", 1)->getDuration(), 128);
    // Here the number of frames is given, so 3 of the 5 are used.
    EXPECT_FLOAT_EQ(resources().createAnimationWithFile("five", "%d.png", 3, 1, false)->getDuration(), 3);
    EXPECT_EQ(resources().createRepeatedAnimActionWithFile("five-%d.png", 1)->getDuration(), engine::Action::kEndless);
    // Counting starts at 0, so a sheet that begins with frame 1 has no animation at all.
    EXPECT_EQ(resources().createRepeatedAnimActionWithFile("late-%d.png", 1), nullptr);
    EXPECT_EQ(engine::TextureCache::instance().find("five.png")->getPixelFormat(), engine::PixelFormat::RGBA4444);
    EXPECT_EQ(engine::TextureCache::instance().find("late.png")->getPixelFormat(), engine::PixelFormat::RGBA8888);
}

TEST_F(SheetSpritesTest, EquipmentChoosesThePartsThatEachGoIntoTheirBatch) {
    // The second type maps its item 0 to picture 1 for "walk"; the first has no mapping and keeps
    // picture 0. This is why three sheets are written but only two parts are counted.
    support::configure("Equipment", R"([{"Type": [{}, {"Character Sprite": {"walk": [1]}}]}])");
    for (const char* part : {"part-0-item-0", "part-1-item-0", "part-1-item-1"})
        writeSheet(fmt::format("elf-walk-{}", part), fmt::format("elf-walk-%d-{}.png", part), 0, 2);
    engine::Node* stage = show(engine::Node::create());
    // Choose the equipment before asking for batches, frames or animations, because they depend on
    // it.
    resources().readItemArray(0, 0);
    ASSERT_EQ(resources().getNumPartsOfUnit("elf", "walk"), 2);
    auto* holder = OVMultiSpriteBatchNode::createWithSpriteBatchNodeArray(
        resources().createSpriteBatchNodeArrayOfUnit("elf", "walk", 2));
    auto* node =
        OVMultiSpriteNode::createWithSpriteFrameArray(resources().createSpriteFrameArrayOfUnit("elf", "walk", 2));
    holder->setMultiSpriteBatchNodeParent(stage, 3);
    // Adding the node spreads its sprites over the batches: part 1 becomes a child of batch 1,
    // with the node's tag.
    holder->addChild(node, 2, 7);

    engine::Sprite* top = node->getPart(1);
    EXPECT_EQ(top->getTexture(), engine::TextureCache::instance().find("elf-walk-part-1-item-1.png"));
    EXPECT_EQ(holder->getBatch(1)->getChildByTag(7), top);
    // One animation can't serve two parts that use different sheets, so nothing starts on part 0.
    // The array form brings one animation for each part.
    node->runAnimAction(engine::act::delay(1));
    EXPECT_EQ(node->getPart(0)->getRunningActionCount(), 0);
    node->runAnimActionWithArray(resources().createAnimActionArrayOfUnit("elf", "walk", 2, true, 0.1f, false));
    EXPECT_EQ(top->getRunningActionCount(), 1);

    // General actions run on the node, and their position, opacity and visibility reach the parts.
    node->runAction(
        engine::act::parallel({engine::act::moveTo(0.1f, {5, 6}), engine::act::fadeTo(0.1f, 9), engine::act::hide()}));
    wait(0.2f);
    EXPECT_THAT(top->getPosition(), support::IsAt(5, 6));
    EXPECT_EQ(top->getOpacity(), 9);
    EXPECT_FALSE(top->isVisible());
    // Removing the node must take its sprites out of their batches too, or they would go on being
    // drawn.
    node->removeFromParent();
    EXPECT_EQ(top->getParent(), nullptr);
}

TEST_F(SheetSpritesTest, RefusesWhatDoesNotFitTheHolder) {
    loadSheet("many", 0, 15);
    // 16 parts are refused and 15 are accepted. That the 15 are accepted shows below, where the
    // holder complains about their number and not about a null child.
    std::vector<engine::SpriteFrame*> frames = resources().findFrames("many-%d.png");
    EXPECT_EQ(OVMultiSpriteNode::createWithSpriteFrameArray(frames), nullptr);
    frames.pop_back();

    EXPECT_EQ(OVMultiSpriteBatchNode::createWithSpriteBatchNodeArray({nullptr}), nullptr);
    auto* holder = OVMultiSpriteBatchNode::createWithFilename("many.png");
    holder->addChild(nullptr);
    holder->addChild(engine::Sprite::create());
    holder->addChild(OVMultiSpriteNode::createWithSpriteFrameArray(frames));
    EXPECT_TRUE(holder->getChildren().empty());
    // The list is exact: the three refused children report a problem each, in the order of the
    // calls, while the factories that return null add none.
    EXPECT_THAT(takeProblems(),
                ElementsAre(HasSubstr("should not be null"), HasSubstr("only supports"), HasSubstr("same number")));
}

} // namespace
