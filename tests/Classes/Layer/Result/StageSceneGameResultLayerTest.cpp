/*
 * Opens the dialog that ends a run with made-up results and checks what it settles on: the counted
 * total, the record mark, the vehicle's experience bar and the moment it starts to take input.
 * Each open() replaces the dialog before it, so one test can go through several results. The
 * helpers read the live dialog through a weak reference, so they may be called only while it
 * exists. Waits are chosen around the end of the count, about one and a half seconds after
 * opening.
 */
#include "Layer/Result/StageSceneGameResultLayer.h"

#include "Base/Config/OVConfig.h"
#include "Layer/Common/MessageBox.h"
#include "Layer/Result/ProudLayer.h"
#include "engine/files/Files.h"
#include "support/OnlineTest.h"

namespace {

using Tag = StageSceneGameResultLayer::Tag;

class StageSceneGameResultLayerTest : public OnlineTest {
protected:
    void open(const RunResult& result) {
        // The weak reference is empty before the first open() and after a dialog has closed
        // itself, so there may be nothing to hide.
        if (m_dialog)
            m_dialog->hide();
        m_dialog = StageSceneGameResultLayer::create(result);
        m_dialog->show();
    }

    std::string total() const { return m_dialog->getChildByTag<engine::BitmapLabel>(Tag::Total)->getString(); }
    float barPercent() const {
        return m_dialog->getChildByTag<engine::ProgressBar>(VehicleExpPanel::Tag::Bar)->getPercentage();
    }
    // The back key and the menu are switched separately; the dialog counts as ready only with both
    // on.
    bool takesInput() const { return m_dialog->isKeypadEnabled() && m_dialog->getMenu()->isTouchEnabled(); }

    // The mark is recognised by its place alone: some child must sit exactly at the configured
    // point.
    bool marksRecord() const {
        const engine::Point place = m_dialog->getPointForKey("newRecord.position");
        return std::ranges::any_of(m_dialog->getChildren(),
                                   [&](const engine::Node* child) { return child->getPosition() == place; });
    }

    engine::WeakRef<StageSceneGameResultLayer> m_dialog;
};

TEST_F(StageSceneGameResultLayerTest, TotalSettlesFromTheRightInOneAndAHalfSeconds) {
    logIn();
    // The parts add up to 100000 + 3000 + 20000 + 456 = 123456, exactly the previous best, and a
    // record has to beat that.
    open({.gold = 1240,
          .previousBest = 123456,
          .score = 100000,
          .challengeScore = 3000,
          .distanceScore = 20000,
          .vehicleBonus = 456});
    wait(1);
    // After one second the last three digits stand still and the fourth is still rolling, with
    // nothing shown to its left.
    EXPECT_THAT(total(), testing::MatchesRegex("[1-9]456"));
    // The back key neither closes the dialog nor cuts the count short: 1.4 seconds in, input is
    // still off, and at 1.55 the total stands.
    back();
    wait(0.4f);
    EXPECT_FALSE(takesInput());
    wait(0.15f);
    EXPECT_EQ(total(), "123456");
    EXPECT_FALSE(marksRecord()) << "equal to the best";
    shot("plain");

    press<StageSceneGameResultLayer>(Tag::Brag);
    expect<ProudLayer>();
    shot("nobody-to-tell");
    back();
    press<StageSceneGameResultLayer>(Tag::Ok);
    expectGone<StageSceneGameResultLayer>();
}

TEST_F(StageSceneGameResultLayerTest, TinyAndHugeTotalsEndAndFit) {
    open({});
    // A total of zero has nothing to count, so input is on at once.
    EXPECT_TRUE(takesInput());
    // Two billion is close to the largest 32-bit int, 2147483647, and gives the widest text. It
    // must end in the same time as a single digit and be shrunk to the configured width; the 0.01
    // allows for float rounding.
    for (const int score : {1, 2'000'000'000}) {
        open({.score = score});
        wait(1.6f);
        EXPECT_EQ(total(), std::to_string(score));
        EXPECT_TRUE(takesInput());
        EXPECT_LE(m_dialog->getChildByTag(Tag::Total)->getBoundingBox().size.width,
                  m_dialog->getFloatForKey("score.total.maxWidth") + 0.01f);
    }
}

TEST_F(StageSceneGameResultLayerTest, AGuestHasNoRecordAndNobodyToBragTo) {
    open({.score = 500});
    wait(2);
    EXPECT_FALSE(marksRecord());
    // The button is absent for a guest, not merely disabled.
    EXPECT_EQ(m_dialog->getMenu()->getChildByTag(Tag::Brag), nullptr);
    shot("guest");
}

TEST_F(StageSceneGameResultLayerTest, ARecordOnFewHammersEndsInAnAlert) {
    logIn();
    // One point above the best makes the record, and six hammers are still enough to end without
    // an alert. Five, below, bring one.
    open({.hammersLeft = 6,
          .gold = 12400,
          .previousBest = 1234566,
          .score = 1234567,
          .vehicle = VehicleProgress{.type = 13, .expBefore = 10, .expAfter = 160, .level = 1}});
    wait(2);
    EXPECT_TRUE(marksRecord());
    EXPECT_TRUE(takesInput());
    shot("record");

    open({.hammersLeft = 5, .score = 10});
    step();
    // The point lies on a button, which shows that the touch is used up by ending the count.
    tap(382, 38);
    EXPECT_EQ(total(), "10") << "a touch skips the count, and does not press the button under it";
    // Input stays off between the end of the count and the alert's Ok, so the dialog can't be
    // closed from under the alert.
    EXPECT_FALSE(takesInput());
    expect<MessageBox>(0.4f);
    shot("hammers");
    press<MessageBox>(MessageBox::Button::Ok);
    EXPECT_TRUE(takesInput());
}

TEST_F(StageSceneGameResultLayerTest, VehicleBarEndsWhereTheExperienceDoes) {
    // Level 1 ends at 100 experience, so 99 fills 99 percent and 100 is level 2 with an empty bar.
    // At 160 the bar holds 60 of the 150 that level 2 takes, or 40 percent. A run raises the level
    // by one at most: 9000 still ends at level 2, with a full bar. Level 15 shows a full bar
    // whatever the experience.
    const struct {
        VehicleProgress vehicle;
        float percent;
        std::string level;
    } cases[] = {
        {{.expBefore = 10, .expAfter = 99, .level = 1}, 99, "Lv.1"},
        {{.expBefore = 10, .expAfter = 160, .level = 1}, 40, "Lv.2"},
        {{.expBefore = 100, .expAfter = 100, .level = 1}, 0, "Lv.2"},
        {{.expBefore = 0, .expAfter = 9000, .level = 1}, 100, "Lv.2"},
        {{.expBefore = 19000, .expAfter = 19500, .level = 14}, 100, "Lv.15"},
        {{.level = 15}, 100, "Lv.15"},
    };
    for (const auto& [vehicle, percent, level] : cases) {
        // Both the finished and the skipped fill must end on the same values, so each case is
        // opened twice.
        for (const bool skips : {false, true}) {
            SCOPED_TRACE(testing::Message() << vehicle.expAfter << (skips ? " skipped" : ""));
            open({.score = 5, .vehicle = vehicle});
            if (skips) {
                // A touch ends the fill at once.
                tap(240, 300);
                step();
            } else {
                wait(0.55f);
            }
            EXPECT_FLOAT_EQ(barPercent(), percent);
            EXPECT_THAT(support::visibleTexts(), testing::Contains(level));
        }
    }
}

TEST_F(StageSceneGameResultLayerTest, EveryOutfitAndVehicleHasItsPicture) {
    // The empty result only provides a dialog, whose own keys give the file names and positions.
    open({});
    const auto exists = [](const std::string& file) {
        // Reading the whole file under the picture limit also catches one that exists but is too
        // large.
        return engine::Files::instance().read(file, engine::file_limit::kPictureBytes).has_value();
    };
    for (int character = 0; character < ov::config().countForKey("character"); ++character) {
        for (int skin = 0; skin < ov::config().countForKey("character[%d].skin", character); ++skin) {
            EXPECT_TRUE(exists(m_dialog->formatted("character.imageFormatter", character, skin)));
            EXPECT_GT(m_dialog->getPointForKey("character.position[%d].[%d]", character, skin).y, 0);
        }
    }
    for (int type = 0; type < ov::config().countForKey("vehicle"); ++type)
        EXPECT_TRUE(exists(m_dialog->formatted("vehicle.imageFormatter", type)));
}

} // namespace
