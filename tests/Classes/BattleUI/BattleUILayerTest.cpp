/*
 * Drives the battle display through its public calls and judges it by what can be seen: texts,
 * sprite frames, positions and opacities. The fixture gives it a run that stands still, so that
 * changes come from the test's calls and from the time that wait lets pass. Many tests check just
 * before and just after a moment to pin down how long something lasts. Sprites are found by frame
 * name with seen, and showEverything sets off most effects at once for the tests of reset and of
 * cost.
 */
#include "BattleUI/BattleUILayer.h"

#include "Base/Config/OVConfig.h"
#include "Layer/Common/ProfilePhoto.h"
#include "engine/files/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "support/GameTest.h"
#include "support/Trees.h"

using engine::Point;
using support::IsAt;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

// Stands in for the running game with a fixed score and speed. The layer must be set before the
// display asks for it, because getRunLayer dereferences it.
struct StillRun final : BattleUIHost {
    int getCurrentTotalScore() const override { return 0; }
    float getCurrentSpeed() const override { return 400; }
    engine::Node& getRunLayer() override { return *layer; }

    engine::Node* layer = nullptr;
};

class BattleUILayerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        m_run.layer = show(engine::Node::create());
        m_hud = BattleUILayer::create();
        m_hud->setRunnersScene(&m_run);
        // The display is a sibling of the run layer, not its child, so moving the run layer like a
        // camera does not carry the display along.
        m_run.layer->getParent()->addChild(m_hud, 1);
        m_hud->setGold(0);
        m_hud->setDistance(0);
    }

    /// The sprites of a frame that can be seen, in drawing order.
    static std::vector<engine::Sprite*> seen(std::string_view frame) {
        // Frames are compared by address with the one in the shared cache, so two sprites match
        // when they use the same cached frame. The opacity tested is the sprite's own; one that
        // has faded to 0 is left out although its node is still visible.
        std::vector<engine::Sprite*> sprites;
        for (engine::Node* node : support::visibleNodes())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(node);
                sprite && sprite->getOpacity() > 0 && sprite->getTexture() &&
                sprite->getSpriteFrame() == engine::SpriteFrameCache::instance().getFrame(frame))
                sprites.push_back(sprite);
        return sprites;
    }

    static bool says(std::string_view text) { return support::isTextVisible(text); }

    void showEverything() {
        m_hud->setGold(12480);
        m_hud->setScore(218350);
        m_hud->setDistance(1502);
        m_hud->initVehicleEffectWithValue(3);
        m_hud->showVehicleEffectSpot({60, 90}, 2);
        for (const ItemIcon icon :
             {ItemIcon::GoddessBless, ItemIcon::EmergencyJump, ItemIcon::EmergencyEjection, ItemIcon::MaxCombo})
            m_hud->setVisibleIcon(icon, true);
        // Twelve rounds without a frame between them make the pop-ups overlap, and the combo count
        // passed on grows with the rounds.
        for (int i = 0; i < 12; ++i) {
            m_hud->showCombo();
            m_hud->showScoreSpot({200, 60}, 25, m_hud->getComboCount());
            m_hud->showGoldSpot({110, 60}, 10);
            m_hud->showHomerunSpot(42);
        }
        m_hud->showPresentSpot({330, 80}, PresentType::Gem, 1);
        m_hud->showCritical({300, 100}, false);
        m_hud->showLongJump(2);
        m_hud->runWarning(3, 120, 0, 0.6f);
        m_hud->showMessage(ItemMessage::Magnet);
    }

    StillRun m_run;
    BattleUILayer* m_hud = nullptr;
};

TEST_F(BattleUILayerTest, CountersGroupThousandsAndIgnoreNegatives) {
    m_hud->setGold(1240);
    m_hud->setScore(1234567);
    m_hud->setDistance(2345);
    // A negative amount is ignored rather than shown as 0, so the earlier figures must still stand
    // below.
    m_hud->setGold(-1);
    m_hud->setScore(-1);
    EXPECT_THAT(support::visibleTexts(), testing::IsSupersetOf({"1,240", "1,234,567", "2,345 M"}));
    shot("counters");
}

TEST_F(BattleUILayerTest, MilestoneShowsWithinFourMetresAndOneAtATime) {
    // None of these is a milestone: 3 is near 0, which does not count, 499 comes before 500, and
    // 1005 is five metres past 1000.
    for (const int metres : {3, 499, 1005})
        m_hud->setDistance(metres);
    EXPECT_THAT(seen("hud-speed-up.png"), IsEmpty());
    m_hud->setDistance(1004);
    // This one is lost, because the sign for 1000 is still up. After 1.4 s the sign is free again,
    // and 1501 is close enough to 1500.
    m_hud->setDistance(1500);
    EXPECT_TRUE(says("1000m"));
    wait(1.4f);
    m_hud->setDistance(1501);
    EXPECT_TRUE(says("1500m"));
}

TEST_F(BattleUILayerTest, ComboStaysBetweenItsBaseAndItsMaximum) {
    m_hud->setMaxCombo(5);
    m_hud->setMaxComboExceptItem(3);
    m_hud->setBaseCombo(2);
    // Setting the base lifts the current count to it at once.
    EXPECT_EQ(m_hud->getComboCount(), 2);
    for (int hit = 0; hit < 9; ++hit)
        m_hud->showCombo();
    // Nine hits from 2 would make 11, but the count stops at the maximum of 5. The figure after
    // the slash is the maximum without items, so the first may exceed the second.
    EXPECT_THAT(support::visibleTexts(), Contains("5/3"));
    m_hud->resetCombo(true);
    // The count falls back to the base of 2, not to 0.
    EXPECT_THAT(support::visibleTexts(), testing::IsSupersetOf({"2/3", "miss"}));
}

TEST_F(BattleUILayerTest, EveryScoreOfABurstArrivesWithItsCappedMultiplier) {
    m_hud->setMaxCombo(4);
    for (int i = 0; i < 11; ++i)
        m_hud->showScoreSpot({400, 300}, 100, 9);
    // The combo of 9 is cut to the maximum of 4, and each of the eleven pop-ups gets its own
    // label.
    EXPECT_THAT(support::visibleTexts(), Contains("x4").Times(11));
    wait(0.5f);
    // Scores reach the counter with their pop-ups, not when they are earned. The full 11 * 100 * 4
    // = 4,400 is there between 0.5 and 0.6 s.
    EXPECT_FALSE(says("4,400"));
    wait(0.1f);
    EXPECT_TRUE(says("4,400"));

    // The pop-ups must have finished before they can be used again; those still in the air would
    // force new nodes.
    wait(1);
    const std::size_t nodes = m_hud->getChildren().size();
    for (int i = 0; i < 11; ++i)
        m_hud->showScoreSpot({200, 100}, 100, 1);
    EXPECT_EQ(m_hud->getChildren().size(), nodes) << "finished pop-ups are used again";
    EXPECT_FALSE(says("x1"));
}

TEST_F(BattleUILayerTest, ButtonsSwapFadeAndDisable) {
    const engine::Rect attackRect = m_hud->getButtonRect(UIButtonType::Attack);
    const Point jumpPlace = seen("hud-jump.png").at(0)->getPosition();
    m_hud->checkControlReverse(true);
    // The second call must change nothing. If it swapped again, the buttons would be back where
    // they began.
    m_hud->checkControlReverse(true);
    engine::Sprite* attack = seen("hud-attack-0.png").at(0);
    EXPECT_THAT(attack->getPosition(), IsAt(jumpPlace.x, jumpPlace.y));
    // The pictures change places, but the rectangle for a button type keeps its middle. The two
    // must not be taken for the same thing after a swap.
    EXPECT_EQ(m_hud->getButtonRect(UIButtonType::Attack).midX(), attackRect.midX());

    m_hud->setSkillButtonTransparency();
    // One call takes the button 20 below full opacity. Twenty more would pass 0 at that rate, but
    // fading stops at 102.
    EXPECT_EQ(attack->getOpacity(), 235);
    for (int touch = 0; touch < 20; ++touch)
        m_hud->setSkillButtonTransparency();
    EXPECT_EQ(attack->getOpacity(), 102);

    m_hud->setButtonSelected(UIButtonType::Attack, true);
    EXPECT_EQ(seen("hud-attack-0.png").size(), 2u) << "pressed, with its highlight";
    m_hud->setIsAllEnabled(false);
    m_hud->setButtonSelected(UIButtonType::Attack, true);
    // Disabling everything takes away the highlight of a button already pressed and keeps a new
    // press from bringing it back.
    EXPECT_EQ(seen("hud-attack-0.png").size(), 1u);
    EXPECT_FALSE(m_hud->getButtonEnabled(UIButtonType::Option));
}

TEST_F(BattleUILayerTest, IconsCloseRanksAndMayReturnWhileFading) {
    m_hud->setVisibleIcon(ItemIcon::EmergencyJump, true);
    m_hud->setVisibleIcon(ItemIcon::MaxCombo, true);
    m_hud->setVisibleIcon(ItemIcon::EmergencyEjection, true);
    const Point first = seen("hud-emergency-jump.png").at(0)->getPosition();
    const Point second = seen("hud-ejection.png").at(0)->getPosition();
    // The two icons are one step apart although MaxCombo was shown between them, so MaxCombo takes
    // no place in this column.
    EXPECT_EQ(second.y - first.y, m_hud->getFloatForKey("storeItem.icon.yOffset"));

    m_hud->setVisibleIcon(ItemIcon::EmergencyJump, false);
    // The icon is still fading out when it is asked for again. It must come back whole and not be
    // removed when the old fade would have ended.
    wait(0.05f);
    m_hud->setVisibleIcon(ItemIcon::EmergencyJump, true);
    wait(1);
    EXPECT_THAT(seen("hud-ejection.png").at(0)->getPosition(), IsAt(first.x, first.y));
    // A returning icon joins at the end of the column; it does not get its old place back.
    EXPECT_THAT(seen("hud-emergency-jump.png").at(0)->getPosition(), IsAt(second.x, second.y));
}

TEST_F(BattleUILayerTest, FourWarningsFollowTheCameraAndAFifthIsDroppedEvenWhileTheyBlink) {
    for (int slot = 0; slot < 4; ++slot)
        m_hud->runWarning(slot, 100, 0, 1.3f);
    m_run.layer->setPositionY(-30);
    wait(0.1f);
    ASSERT_EQ(seen("hud-warning-0.png").size(), 4u);
    // The height follows the run layer: 100 - 30 = 70.
    EXPECT_THAT(seen("hud-warning-0.png")[1]->getPosition(), IsAt(480 - 384 + 120 + 70, 70));

    for (int frame = 0; frame < 60; ++frame) {
        // All four places are taken, so these calls must be dropped. One that slipped through
        // would last 5 s and keep the count from reaching 0 below.
        m_hud->runWarning(0, 200, 5, 5);
        step();
    }
    EXPECT_EQ(m_hud->getActiveWarningCount(), 4);
    // The last to go stays for 1.3 s plus 264 points at 700 a second.
    wait(0.55f);
    // With the 60 steps taken as one second, 1.65 s have passed here and 1.7 s at the next check.
    // The last warning ends between them, at 1.3 + 264 / 700, or about 1.68 s.
    EXPECT_EQ(m_hud->getActiveWarningCount(), 1);
    wait(0.05f);
    EXPECT_EQ(m_hud->getActiveWarningCount(), 0);
}

TEST_F(BattleUILayerTest, AVeryShortWarningStillShowsAndEnds) {
    // A time of 0.1 s is too short to be seen, so the warning lives longer than asked: it is up at
    // 0.9 s and gone at 1 s.
    m_hud->runWarning(9, 100, 0, 0.1f);
    wait(0.9f);
    EXPECT_EQ(m_hud->getActiveWarningCount(), 1);
    wait(0.1f);
    EXPECT_EQ(m_hud->getActiveWarningCount(), 0);
}

TEST_F(BattleUILayerTest, LongJumpWarningLastsItsTimeAndIsNotRestarted) {
    m_hud->showLongJump(2);
    wait(1.9f);
    m_hud->showLongJump(2);
    EXPECT_TRUE(m_hud->isLongJumpWarned());
    // Now 2.05 s after the first call. Had the second call restarted the warning, it would last
    // until 3.9 s.
    wait(0.15f);
    EXPECT_FALSE(m_hud->isLongJumpWarned());
}

TEST_F(BattleUILayerTest, TheNewerBannerTakesThePlaceOfTheOlder) {
    m_hud->showStoreItemEffect(GoddessBlessEffectType::ComboMiss);
    m_hud->showMessage(ItemMessage::EmergencyJumpRestored);
    wait(0.2f);
    EXPECT_THAT(seen("hud-message-3.png"), Not(IsEmpty()));
    shot("message");

    // The name holds a format sign and a line break. The sign must appear as plain text, the break
    // becomes a space, and the end of the name is cut off.
    m_hud->changeRanking(3, "100%s Wolfgang\nAmadeus von Turnipshire", "1002");
    wait(0.2f);
    EXPECT_THAT(seen("hud-message-3.png"), IsEmpty());
    EXPECT_TRUE(says("100%s Wolfgang A"));
    EXPECT_FALSE(says("Turnipshire"));
    EXPECT_NE(find<ProfilePhoto>(), nullptr);
    shot("overtaken");

    m_hud->showMessage(ItemMessage::Phoenix);
    wait(1.2f);
    // The newer message removes the photo along with the ranking banner, and by now its own banner
    // has run out too.
    EXPECT_EQ(find<ProfilePhoto>(), nullptr);
    EXPECT_THAT(seen("hud-ranking-banner.png"), IsEmpty());
    EXPECT_THAT(seen("hud-message-banner.png"), IsEmpty());
}

TEST_F(BattleUILayerTest, QuestCountsUntilTheHeroDies) {
    m_hud->createNewQuest(DifficultyMode::Normal, 0, 0, true);
    m_hud->addQuestValue(InGameQuestType::Enemy, 14);
    EXPECT_TRUE(says("14/15"));
    // 14 + 5 passes the goal of 15; overshooting completes the quest as well as hitting it
    // exactly.
    m_hud->addQuestValue(InGameQuestType::Enemy, 5);
    wait(0.9f);
    EXPECT_TRUE(m_hud->isQuestCompleted());
    EXPECT_THAT(seen("hud-chase.png"), Not(IsEmpty()));
    shot("quest-complete");

    m_hud->createNewQuest(DifficultyMode::Normal, 0, 0, true);
    // A new quest must clear the mark left by the finished one.
    EXPECT_THAT(seen("hud-quest-done.png"), IsEmpty());
    m_hud->addQuestValue(InGameQuestType::Enemy, 7);
    m_hud->stopCountingQuestValue();
    m_hud->addQuestValue(InGameQuestType::Enemy, 7);
    // The second 7 came after counting stopped, or this would read 14/15.
    EXPECT_TRUE(says("7/15"));
    m_hud->resetQuestValue(InGameQuestType::Enemy);
    EXPECT_EQ(InGameQuestManager::sharedInGameQuestManager()->getCurrent(), 0);
}

TEST_F(BattleUILayerTest, EveryQuestTextFitsThePanel) {
    const auto* texts = ov::config().dictionaryForKey("lang.InGameQuestManager.questDescString");
    // The text has the panel's width less 34 points. Measuring every text of the language table
    // catches a translation that is too long.
    const float room = seen("hud-quest.png").at(0)->getContentSize().width - 34;
    for (const std::string& name : texts->keys()) {
        const std::string text = ov::text(ov::KeyPath("lang.InGameQuestManager.questDescString.%s", name));
        EXPECT_LE(engine::Label::create(text, ov::defaultFont(), 12)->getContentSize().width, room) << text;
    }
}

TEST_F(BattleUILayerTest, ResetLeavesNothingOfTheLastRun) {
    // The projection returns the opacity, and any value but 0 counts. Pooled nodes that have faded
    // out therefore do not disturb the comparison.
    const std::size_t atStart = std::ranges::count_if(support::visibleNodes(), &engine::Node::getOpacity);
    showEverything();
    // After 0.3 s the scores are still on their way, so the reset meets them in flight. The full
    // second afterwards gives a forgotten one time to arrive.
    wait(0.3f);
    m_hud->resetBattleUILayer();
    wait(1);
    EXPECT_EQ(std::ranges::count_if(support::visibleNodes(), &engine::Node::getOpacity), atStart);
    EXPECT_THAT(support::visibleTexts(), Contains("0")) << "no score arrives late";
    EXPECT_EQ(m_hud->getComboCount(), 0);
}

TEST_F(BattleUILayerTest, ItsBusiestMomentReadsNoFileAndTakesFewDrawCalls) {
    harness().capture();
    EXPECT_LE(engine::Renderer::instance().getStatistics().drawCalls, 4);

    // Counted after the display has been built and captured once, so that only reads caused by the
    // effects show up.
    const int reads = engine::Files::instance().getReadCount();
    showEverything();
    wait(0.3f);
    shot("busy");
    EXPECT_EQ(engine::Files::instance().getReadCount(), reads);
    EXPECT_LE(engine::Renderer::instance().getStatistics().drawCalls, 9);
}

} // namespace
