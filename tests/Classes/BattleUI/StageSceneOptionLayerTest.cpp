/*
 * Opens the pause menu, presses its buttons by tag and checks the choice it reports, and also
 * follows a stage caption through its fades. The menu answers through a callback that fills
 * m_choice, so an empty m_choice means that no answer has come yet. Settings live in the shared
 * UserData and Audio objects, which lets a second menu show what the first one changed.
 */
#include "BattleUI/StageSceneOptionLayer.h"

#include "BattleUI/StageSceneTitleLayer.h"
#include "DataManager/UserData.h"
#include "engine/audio/Audio.h"
#include "support/GameTest.h"

namespace {

using Tag = StageSceneOptionLayer::Tag;
using Choice = StageSceneOptionLayer::Choice;

class StageSceneOptionLayerTest : public GameTest {
protected:
    void open(int hammers = 3) {
        UserData::sharedUserData()->setIsGuestMode(false);
        UserData::sharedUserData()->setHammerNumber(hammers);
        // A test may open the menu twice; without this the second check could pass on the first
        // answer.
        m_choice.reset();
        StageSceneOptionLayer::create()->show(
            [this](engine::Object* result) { m_choice = StageSceneOptionLayer::choiceOf(result); });
        step();
    }

    static bool offers(Tag tag) {
        return !support::findButtons("StageSceneOptionLayer", static_cast<int>(tag)).empty();
    }

    std::optional<Choice> m_choice;
};

TEST_F(StageSceneOptionLayerTest, RestartNeedsAHammer) {
    open();
    shot("paused");
    press<StageSceneOptionLayer>(Tag::Restart);
    EXPECT_EQ(m_choice, Choice::Restart);

    open(0);
    // Without hammers the button is not there at all, while quitting stays possible.
    EXPECT_FALSE(offers(Tag::Restart));
    press<StageSceneOptionLayer>(Tag::Quit);
    EXPECT_EQ(m_choice, Choice::Quit);
}

TEST_F(StageSceneOptionLayerTest, ResumeCountsDownButTheBackKeyDoesNot) {
    open();
    press<StageSceneOptionLayer>(Tag::Resume);
    wait(0.2f);
    shot("countdown");
    // Pressed during the countdown, the back key must not cut it short: 2.8 s after Resume there
    // is still no answer, and by 3.1 s there is.
    back();
    wait(2.6f);
    EXPECT_EQ(m_choice, std::nullopt);
    wait(0.3f);
    EXPECT_EQ(m_choice, Choice::Resume);

    open();
    back();
    // From the open menu the back key resumes at once, without a wait.
    EXPECT_EQ(m_choice, Choice::Resume);
}

TEST_F(StageSceneOptionLayerTest, SwitchesAreHeardAndRemembered) {
    open();
    press<StageSceneOptionLayer>(Tag::MusicOff);
    EXPECT_EQ(engine::Audio::instance().getMusicVolume(), 0);
    EXPECT_EQ(engine::Audio::instance().getEffectVolume(), 1);
    press<StageSceneOptionLayer>(Tag::EffectOff);
    back();

    open(0);
    shot("muted");
    // The menu is a new one, so the missing button shows that it read the stored setting. A switch
    // offers only the state it is not in.
    EXPECT_FALSE(offers(Tag::MusicOff));
    press<StageSceneOptionLayer>(Tag::EffectOn);
    EXPECT_EQ(engine::Audio::instance().getEffectVolume(), 1);
    EXPECT_EQ(UserData::sharedUserData()->musicVolume(), 0);
}

class StageSceneTitleLayerTest : public GameTest {};

TEST_F(StageSceneTitleLayerTest, CaptionFadesInHoldsAndFadesOut) {
    auto* title = show(StageSceneTitleLayer::create());
    // The caption stays hidden until show is called.
    EXPECT_FALSE(title->isVisible());
    title->show("Clover Meadows");
    wait(1.2f);
    expectText("Clover Meadows");
    EXPECT_EQ(title->getChildByTag(1)->getOpacity(), 255);
    shot("caption");
    wait(0.7f);
    // At 1.9 s the fade is over. The opacity is read from the child with tag 1, since that is the
    // node that fades.
    EXPECT_EQ(title->getChildByTag(1)->getOpacity(), 0);
}

} // namespace
