#include "Classes/Scene/Run/RunTest.h"

#include "engine/scene/ParallaxNode.h"
#include "support/Trees.h"

namespace {

bool showsAPicture(engine::Node& node) {
    // Nothing is drawn here, and short of that only a new layer makes a parallax node place its layers.
    if (auto* parallax = dynamic_cast<engine::ParallaxNode*>(&node)) {
        engine::Node* nudge = engine::Node::create();
        parallax->addLayer(nudge, 0, {}, {});
        nudge->removeFromParent();
    }
    const float left = node.convertToWorldSpace({}).x;
    if (dynamic_cast<const engine::Sprite*>(&node))
        return left < run::screenWidth() && left + node.getContentSize().width > 0;
    return std::ranges::any_of(node.getChildren(), [](engine::Node* child) { return showsAPicture(*child); });
}

class RunBackdropTest : public RunTest {
protected:
    /// Scrolls the scenery alone, and gives a letter for each depth layer that showed something on the way.
    static std::string scrollTo(float x) {
        std::string seen(RunWorld::kDepthLayerCount, '-');
        while (run().world.getScrolled() < x) {
            run().world.scroll(50);
            run().backdrop.scroll(50);
            run().backdrop.recyclePieces();
            for (std::size_t i = 0; i < seen.size(); ++i)
                if (showsAPicture(*run().world.getDepthLayers()[i]))
                    seen[i] = 'x';
        }
        return seen;
    }
};

TEST_F(RunBackdropTest, TheSceneryChangesAfterThreeSubstages) {
    // By depth: nothing, late once, a late strip, late and repeating, early only, two pictures in turn, nothing.
    support::configure("Map", R"([{"layer": [
        {"image": "user.jpg", "speed": 0.1, "position": "0,0", "type": 1},
        {"image": "1x1.png", "speed": 0.2, "position": "0,0", "type": 2, "isTexture": true, "xRepeat": true},
        {"image": "user.jpg", "speed": 0.3, "position": "0,0", "type": 3, "xRepeat": true, "randomMin": 300, "randomMax": 400},
        {"image": "user.jpg", "speed": 0.4, "position": "0,0", "type": 4, "xRepeat": true, "randomMin": 300, "randomMax": 400},
        {"image": "user.jpg", "speed": 1, "position": "0,0", "next": [4, 5], "xRepeat": true, "randomMin": 300, "randomMax": 400},
        {"image": "user.jpg", "speed": 2, "position": "0,0"}]}])");
    enterRun({.isGuest = true});
    takeProblems(); // The map has no ground.
    const float change = 3 * scene().getStageLogic()->getSubstageLength();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(scrollTo(change - 6000), "----xx-");
        EXPECT_EQ(scrollTo(change + 8000), "-xxxxx-");
        EXPECT_EQ(scrollTo(change + 20000), "--xx-x-");
        run().backdrop.resetBGMapPosition();
        run().world.rewind();
    }
}

} // namespace
