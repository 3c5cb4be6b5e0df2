/*
 * Plays the opening story, mostly with a page count put into the configuration, and checks when
 * its strip moves, when it closes and which music is left playing. The configuration must be set
 * before open(), which creates the layer. The waits are tied to the strip's speed and rests, so a
 * change of pace moves the expected numbers.
 */
#include "Layer/Launch/StoryLayer.h"

#include "Base/Audio/OVAudio.h"
#include "Base/Device/OVSpinner.h"
#include "Scene/HomeScene.h"
#include "Scene/StoryScene.h"
#include "support/Login.h"
#include "support/OnlineTest.h"
#include "support/Trees.h"

namespace {

class StoryLayerTest : public OnlineTest {
protected:
    /// Gives the strip.
    engine::Node* open() {
        auto* story = StoryLayer::create(StoryLayer::kOpeningStory);
        story->show([this] { m_isClosed = true; });
        return story->getChildByTag(StoryLayer::kStripTag);
    }

    static int music() { return ov::OVAudio::sharedAudio()->getMusicIndex(); }

    bool m_isClosed = false;
};

TEST_F(StoryLayerTest, DraggingBackFromTheEndCancelsTheClosing) {
    support::configure("layer.story.story", R"([{"pageCount": 2, "musicIndex": 5}])");
    ov::OVAudio::sharedAudio()->playMusicAtIndex(2, true);
    const engine::Ref<engine::Node> strip = open();
    EXPECT_EQ(music(), 5);
    tap(240, 160);

    // A second's rest, 160 units at 40 a second, and half of the second before it closes.
    wait(5.5f);
    EXPECT_EQ(strip->getPositionX(), -160);
    drag({200, 160}, {280, 160}, 0.3f);
    wait(0.3f);
    const float x = strip->getPositionX();
    EXPECT_GT(x, -100);
    wait(0.6f);
    EXPECT_EQ(strip->getPositionX(), x);
    wait(0.6f);
    // The strip rests for a second after the drag, and 1.5 s have passed by now: half a second at
    // 40 units a second is 20.
    EXPECT_NEAR(strip->getPositionX(), x - 20, 2);
    EXPECT_FALSE(m_isClosed);

    drag({400, 160}, {100, 160}, 0.3f);
    wait(1.1f);
    EXPECT_TRUE(m_isClosed);
    EXPECT_EQ(music(), 2);
    EXPECT_FALSE(ov::OVSpinner::sharedSpinner()->isVisible());
}

TEST_F(StoryLayerTest, AShortStoryIsCentredAndWaitsForATap) {
    support::configure("layer.story.story", R"([{"pageCount": 1}])");
    ov::OVAudio::sharedAudio()->playMusicAtIndex(2, true);
    EXPECT_EQ(open()->getPositionX(), 80);
    wait(10);
    EXPECT_FALSE(m_isClosed);
    // A story without a musicIndex leaves the playing track alone.
    EXPECT_EQ(music(), 2);
    tap(10, 10);
    EXPECT_TRUE(m_isClosed);
}

TEST_F(StoryLayerTest, APlayerWhoKnowsTheTutorialGoesHomeAfterTheStory) {
    logIn();
    support::skipIntroduction();
    show(StoryScene::create());
    expect<StoryLayer>();
    back();
    expect<HomeScene>(1);
}

} // namespace
