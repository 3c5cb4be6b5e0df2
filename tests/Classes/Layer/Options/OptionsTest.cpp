/*
 * Opens the dialogs of the options directly, without walking there from the hub, and checks what
 * their buttons do to the player's data, the speakers, the server and the device. Tests that touch
 * the player's data or the server log in first; those of the terms do not. Replies are dropped
 * through the server hooks or held through the harness, so that failures and hasty presses happen
 * in a fixed order, and a hold is released before the outcome is read.
 */
#include "DataManager/StatisticsManager.h"
#include "Layer/Common/AlertLayer.h"
#include "Layer/Options/GiftPackageLayer.h"
#include "Layer/Options/OptionLayer.h"
#include "Layer/Options/PrinceNameLayer.h"
#include "Layer/Options/TermsLayer.h"
#include "Scene/Start/StartScene.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "support/OnlineTest.h"
#include "support/SceneQuery.h"
#include "support/Trees.h"

using testing::ElementsAre;
using testing::EndsWith;

namespace {

using Answer = MessageBox::Button;

class OptionsTest : public OnlineTest {
protected:
    template <class Dialog>
    Dialog* open() {
        Dialog* dialog = engine::createAndInit<Dialog>();
        dialog->show();
        step();
        return dialog;
    }

    static bool offers(OptionTag tag) { return !support::findButtons("OptionLayer", static_cast<int>(tag)).empty(); }

    /// For the actions that no button has.
    static void trigger(OptionLayer* options, OptionTag tag) {
        // The handler goes by the tag of the button it is given, so a bare item with that tag can
        // stand in for a press.
        auto* button = ov::OVMenuItemSprite::create(engine::Sprite::create(), nullptr, nullptr, {});
        button->setTag(tag);
        options->onMenuItemTouch(button);
    }

    const std::vector<std::string>& openedUrls() { return harness().getDevice().openedUrls; }
};

TEST_F(OptionsTest, HalfVolumeCountsAsOffAndSwitchesReachTheSpeakers) {
    logIn();
    data().setMusicVolume(0.5f);
    open<OptionLayer>();
    const engine::Audio& audio = engine::Audio::instance();
    // At 0.5 the music counts as off, so the switch on offer is the one that turns it on.
    EXPECT_FALSE(offers(OptionTag::MusicOff));
    press<OptionLayer>(OptionTag::MusicOn);
    EXPECT_EQ(audio.getMusicFile(), "bgm-2.ogg");
    press<OptionLayer>(OptionTag::MusicOff);
    press<OptionLayer>(OptionTag::EffectOff);
    // Switching the music off lets go of the file as well as setting the volume to 0.
    EXPECT_EQ(audio.getMusicFile(), "");
    EXPECT_EQ(audio.getMusicVolume(), 0);
    EXPECT_EQ(audio.getEffectVolume(), 0);
    press<OptionLayer>(OptionTag::EffectOn);
    EXPECT_EQ(audio.getEffectVolume(), 1);
}

TEST_F(OptionsTest, DifficultyGoesRoundAsFarAsTheLevelAllows) {
    logIn();
    open<OptionLayer>();
    struct Step {
        int level;
        OptionTag button;
        DifficultyMode mode;
        const char* alert;
    };
    // The steps build on one another, since the mode carries over. At level 29 the mode is Hard
    // from the step before, and asking for Hell gives the alert and goes round to Normal; at 30
    // the same round passes through Hell.
    for (const Step& step : {Step{19, OptionTag::DifficultyHard, DifficultyMode::Normal, "level 20"},
                             Step{20, OptionTag::DifficultyHard, DifficultyMode::Hard, nullptr},
                             Step{29, OptionTag::DifficultyHell, DifficultyMode::Normal, "level 30"},
                             Step{30, OptionTag::DifficultyHard, DifficultyMode::Hard, nullptr},
                             Step{30, OptionTag::DifficultyHell, DifficultyMode::Hell, nullptr},
                             Step{30, OptionTag::DifficultyEasy, DifficultyMode::Normal, nullptr}}) {
        data().setLevel(step.level);
        press<OptionLayer>(step.button);
        EXPECT_EQ(data().getDifficultyMode(), step.mode) << "at level " << step.level;
        if (step.alert) {
            expectText(step.alert);
            press<AlertLayer>(Answer::Ok);
        }
    }
}

TEST_F(OptionsTest, StatisticsShowBestAndTotalValues) {
    logIn();
    // The best is the longer run, 1200, and the total adds both: 1200 + 800 = 2000. The time below
    // has a day, hours, minutes and seconds, so that no part of its text is zero.
    for (const float metres : {1200.f, 800.f})
        StatisticsManager::sharedStatisticsManager()->setGroupValue(metres, BasicStat::Distance);
    StatisticsManager::sharedStatisticsManager()->setGroupValue(86400 + 2 * 3600 + 3 * 60 + 4,
                                                                BasicStat::ElapsedSeconds);
    // No statistic answers to this type, so the best value shown is -1. It is set before the
    // dialog is built.
    ov::Record(ov::config().dictionaryForKey("layer.option.account.best.statistics.items[0]")).set("typeIndex", 1);

    OptionLayer* options = open<OptionLayer>();
    const engine::Node* page = options->getChildByTag(OptionTag::AccountPage);
    const float top = page->getPositionY();
    drag({240, 70}, {240, 180});
    EXPECT_EQ(page->getPositionY(), top) << "a hidden page does not scroll";

    press<OptionLayer>(OptionTag::AccountTab);
    EXPECT_THAT(support::visibleTexts(), testing::IsSupersetOf({"-1", "1200"}));
    drag({240, 70}, {240, 240});
    wait(0.5f);
    EXPECT_THAT(support::visibleTexts(), testing::IsSupersetOf({"2000", "1 d  2 h  3 min  4 s"}));
    shot("statistics");
}

TEST_F(OptionsTest, ATimeThatWasNeverCountedShowsMinusOneSecond) {
    logIn();
    // No statistic has this type, so the manager gives -1, and the time is split as a whole number of seconds.
    ov::Record(ov::config().dictionaryForKey("layer.option.account.total.statistics.items[1]")).set("typeIndex", 1);
    open<OptionLayer>();
    press<OptionLayer>(OptionTag::AccountTab);
    drag({240, 70}, {240, 240});
    wait(0.5f);
    // Whole-number division cuts towards zero: -1 / 86400 is 0 days, and the remainder of -1 ends
    // up in the seconds.
    expectText("0 d  0 h  0 min  -1 s");
    shot("missing-time");
}

TEST_F(OptionsTest, AFailedLogoutLeavesEverythingAsItWas) {
    logIn({{"i.gold", "777"}});
    // The platform cannot remove its record of the login when that is a folder with something in it.
    const std::filesystem::path record = dataFolder() / "platform-logged-in";
    // The file has to go before a folder can take its name; the assertion also shows that the
    // login did write it here.
    ASSERT_TRUE(std::filesystem::remove(record));
    std::filesystem::create_directories(record / "obstacle");
    open<OptionLayer>();
    press<OptionLayer>(OptionTag::AccountTab);
    press<OptionLayer>(OptionTag::Logout);
    press<AlertLayer>(Answer::Yes);
    expectText("couldn't be logged out");
    press<AlertLayer>(Answer::Ok);
    expect<OptionLayer>();
    // The gold given at the login shows that the player's data was not cleared.
    EXPECT_EQ(data().gold(), 777);
}

TEST_F(OptionsTest, TheReviewActionOpensThePageOnlyWhenTheServerAgrees) {
    logIn();
    OptionLayer* options = open<OptionLayer>();
    // Only the first request is lost. The status then stays at Asked and no page opens, which
    // leaves the action open to a second try.
    serverHooks().dropRequests("try_review");
    trigger(options, OptionTag::Review);
    shot("review");
    press<AlertLayer>(Answer::Yes);
    expectText("review page can't be reached");
    press<AlertLayer>(Answer::Ok);
    EXPECT_EQ(data().getReviewStatus(), UserDataReviewStatus::Asked);

    trigger(options, OptionTag::Review);
    press<AlertLayer>(Answer::Yes);
    settle();
    EXPECT_EQ(data().getReviewStatus(), UserDataReviewStatus::Reviewed);
    EXPECT_THAT(openedUrls(), ElementsAre(EndsWith("/review")));

    serverHooks().endSessions();
    trigger(options, OptionTag::Review);
    press<AlertLayer>(Answer::Yes);
    expectText("signed out");
}

TEST_F(OptionsTest, TheLeaveActionDeletesTheAccount) {
    logIn();
    trigger(open<OptionLayer>(), OptionTag::Leave);
    press<AlertLayer>(Answer::Yes);
    expect<StartScene>();
    EXPECT_THAT(serverHooks().players(), testing::IsEmpty());
}

TEST_F(OptionsTest, ThePrinceKeepsHisNameUnlessANewOneIsConfirmed) {
    logIn();
    // Neither an empty name, nor blanks, nor a name typed but left unconfirmed may replace "Bram"
    // when Ok is pressed.
    for (const auto& [typed, confirms] : {std::pair{"", true}, {"  ", true}, {"Otto", false}}) {
        open<PrinceNameLayer>();
        const engine::Point field = support::centerOf(*find<engine::EditBox>());
        tap(field.x, field.y);
        type(typed);
        if (confirms)
            find<engine::EditBox>()->confirmText();
        press<PrinceNameLayer>(PrinceNameLayer::Tag::Ok);
        EXPECT_EQ(data().getPrinceName(), "Bram") << typed;
    }
}

TEST_F(OptionsTest, AGiftCodeIsSentOnceAndNeverLogged) {
    logIn();
    std::string log;
    // The sink writes into a local string, so it has to be taken away again before the test ends.
    engine::setLogSink([&log](engine::LogLevel, std::string_view, std::string_view line) { log += line; });
    open<GiftPackageLayer>();
    find<engine::EditBox>()->insertText("TURNIP");
    find<engine::EditBox>()->confirmText();
    back();
    settle();
    EXPECT_EQ(serverHooks().requestCount("giftpackage"), 0);

    // Held replies let both presses land before the answer, and still only one request may go out.
    harness().holdJava(true);
    press<GiftPackageLayer>(GiftPackageLayer::Tag::Yes);
    press<GiftPackageLayer>(GiftPackageLayer::Tag::Yes);
    harness().holdJava(false);
    settle();
    engine::setLogSink({});
    EXPECT_EQ(serverHooks().requestCount("giftpackage"), 1);
    EXPECT_THAT(log, testing::AllOf(testing::HasSubstr("giftpackage: 1"), testing::Not(testing::HasSubstr("TURNIP"))));
    // The dialog closes by itself after the answer: still there after 1.5 s, gone 0.6 s later.
    wait(1.5f);
    EXPECT_NE(find<GiftPackageLayer>(), nullptr);
    wait(0.6f);
    EXPECT_EQ(find<GiftPackageLayer>(), nullptr);
}

TEST_F(OptionsTest, TheGiftDialogClosesOnNoCodeAndMayBeLeftWhileWaiting) {
    logIn();
    for (const char* blank : {"", " "}) {
        open<GiftPackageLayer>();
        find<engine::EditBox>()->insertText(blank);
        press<GiftPackageLayer>(GiftPackageLayer::Tag::Yes);
        EXPECT_EQ(find<GiftPackageLayer>(), nullptr);
    }
    open<GiftPackageLayer>();
    find<engine::EditBox>()->insertText(std::string(21, 'W'));
    EXPECT_EQ(find<engine::EditBox>()->getText().size(), 20u);
    shot("longest-code");
    harness().holdJava(true);
    press<GiftPackageLayer>(GiftPackageLayer::Tag::Yes);
    press<GiftPackageLayer>(GiftPackageLayer::Tag::No);
    harness().holdJava(false);
    settle();
    // The one request is the long code's: the blank ones sent nothing, and No did not take back
    // what was sent. The reply arrives with the dialog already gone.
    EXPECT_EQ(serverHooks().requestCount("giftpackage"), 1);
    EXPECT_EQ(find<GiftPackageLayer>(), nullptr);
}

TEST_F(OptionsTest, TheTermsCloseOnlyWhenBothAreAgreed) {
    using Tag = TermsLayer::Tag;
    open<TermsLayer>();
    for (const Tag read : {Tag::ReadTerms, Tag::ReadPrivacy}) {
        press<TermsLayer>(read);
        press<AlertLayer>(Answer::Yes);
    }
    settle();
    EXPECT_THAT(openedUrls(),
                ElementsAre(EndsWith("/quenfall/help/terms-of-service"), EndsWith("/quenfall/help/privacy-policy")));
    // Ticks the terms, takes the tick away and ticks the privacy policy, so only one of the two is
    // agreed and the dialog must stay. The later press completes the pair.
    for (const Tag tag : {Tag::AgreeTerms, Tag::TermsAgreed, Tag::AgreePrivacy})
        press<TermsLayer>(tag);
    shot("terms");
    press<TermsLayer>(Tag::AgreeTerms);
    EXPECT_EQ(find<TermsLayer>(), nullptr);
}

TEST_F(OptionsTest, RefusingTheTermsEndsTheGame) {
    open<TermsLayer>();
    back();
    // The question is about staying: Yes returns to the terms and No ends the game.
    press<AlertLayer>(Answer::Yes);
    EXPECT_FALSE(engine::Director::instance().hasEnded());
    back();
    press<AlertLayer>(Answer::No);
    EXPECT_TRUE(engine::Director::instance().hasEnded());
}

} // namespace
