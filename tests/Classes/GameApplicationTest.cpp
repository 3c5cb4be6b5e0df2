/*
 * Checks how the game fits its surface and lives through the events of its platform. DisplayTest
 * asks for the resolution choice directly, without a running game. The other tests use the
 * GameTest harness: the window size is set in a constructor and saved settings in beforeLaunch, so
 * both are in place when the game starts. The last tests then send the running game to the
 * background or give it a new surface, and compare time, volume and picture before and after.
 */
#include "Base/Audio/OVAudio.h"
#include "Base/Device/Display.h"
#include "DataManager/UserData.h"
#include "engine/core/NotificationCenter.h"
#include "engine/files/Files.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace {

using engine::FitPolicy;
using engine::TargetPlatform;
using testing::ElementsAre;

// The design height is 320 throughout and the width follows the frame: 800x480 gives 320 * 800 /
// 480 = 533.33. A 1024x768 frame would give 426.67, but the width stays at 480, and the fit policy
// deals with the difference.
TEST(DisplayTest, FollowsTheSurfaceTheSettingAndThePlatform) {
    const struct {
        engine::Size frame;
        bool high;
        TargetPlatform platform;
        float designWidth;
        float scale;
        FitPolicy policy;
    } cases[] = {
        {{960, 640}, true, TargetPlatform::Android, 480, 2, FitPolicy::ShowAll},
        {{800, 480}, true, TargetPlatform::Android, 533.33f, 2, FitPolicy::ShowAll},
        {{800, 480}, false, TargetPlatform::Android, 533.33f, 1, FitPolicy::ShowAll},
        {{1024, 768}, true, TargetPlatform::IPad, 480, 2, FitPolicy::ExactFit},
        {{1024, 768}, false, TargetPlatform::IPad, 480, 1, FitPolicy::ShowAll},
        {{1024, 768}, false, TargetPlatform::IPhone, 480, 1, FitPolicy::ShowAll},
        {{1136, 640}, true, TargetPlatform::IPhone, 568, 2, FitPolicy::NoBorder},
    };
    for (const auto& expected : cases) {
        // The loop variable is a reference into the array, so the pointer difference is the row's
        // number.
        SCOPED_TRACE(&expected - cases);
        const Display display = Display::choose(expected.frame, expected.high, expected.platform, "/data/");
        EXPECT_NEAR(display.designResolution.width, expected.designWidth, 0.01);
        EXPECT_EQ(display.designResolution.height, 320);
        EXPECT_EQ(display.contentScaleFactor, expected.scale);
        EXPECT_EQ(display.fitPolicy, expected.policy);
    }
}

class GameApplicationTest : public GameTest {};

class ReturningPlayerTest : public GameTest {
protected:
    ReturningPlayerTest() { m_setup.options.size = {1136, 640}; }

    void beforeLaunch() override {
        UserData::sharedUserData()->setIsResolutionHigh(false);
        UserData::sharedUserData()->setMusicVolume(0.25f);
    }
};

TEST_F(ReturningPlayerTest, StartsWithTheSavedSettings) {
    EXPECT_EQ(getResolutionMode(), ResolutionMode::Low);
    EXPECT_EQ(engine::winSize(), engine::Size(568, 320));
    // The order counts as well: the low folder is listed before both high ones.
    EXPECT_THAT(engine::Files::instance().getResolutionFolders(),
                ElementsAre(dataFolder() / "480x320", dataFolder() / "960x640p", "960x640"));
    EXPECT_EQ(engine::Audio::instance().getMusicVolume(), 0.25f);
}

/// The low mode shows the whole design area in a window of any shape, with bars, from the first frame on.
class LowResolutionWindowTest : public GameTest,
                                public testing::WithParamInterface<std::pair<desktop::PixelSize, engine::Rect>> {
protected:
    LowResolutionWindowTest() { m_setup.options.size = GetParam().first; }

    void beforeLaunch() override { UserData::sharedUserData()->setIsResolutionHigh(false); }
};

TEST_P(LowResolutionWindowTest, ShowsTheWholeDesignAreaFromTheStart) {
    const engine::View& view = engine::Director::instance().getView();
    EXPECT_EQ(getResolutionMode(), ResolutionMode::Low);
    EXPECT_EQ(view.getViewport(), GetParam().second);
    const engine::Size window = view.getFrameSize();
    // Two opposite corners are enough for an upright rectangle. Pixels on the window's edge count
    // as inside.
    for (const engine::Point corner :
         {engine::Point(0, 0), engine::Point(engine::winSize().width, engine::winSize().height)}) {
        const engine::Point pixel = view.designToSurface(corner);
        EXPECT_TRUE(pixel.x >= 0 && pixel.x <= window.width && pixel.y >= 0 && pixel.y <= window.height)
            << corner.x << "," << corner.y << " falls outside the window at " << pixel.x << "," << pixel.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, LowResolutionWindowTest,
                         testing::Values(std::pair{desktop::PixelSize{1024, 768}, engine::Rect(0, 42, 1024, 683)},
                                         std::pair{desktop::PixelSize{800, 480}, engine::Rect(0, 0, 800, 480)},
                                         std::pair{desktop::PixelSize{960, 800}, engine::Rect(0, 80, 960, 640)}),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.first.width, info.param.first.height);
                         });

TEST_F(GameApplicationTest, TheBackgroundSavesAndStopsTimeUntilTheGameComesBack) {
    bool rang = false;
    // Due after 1 second of game time, so the 5 seconds waited in the background would set it off
    // if time ran on.
    show(engine::Node::create())->runAfter(1, [&rang] { rang = true; });
    UserData::sharedUserData()->setVersion("saved-on-leaving");
    UserData::sharedUserData()->setEffectVolume(0.5f);

    harness().enterBackground();
    // Read from the file itself, as the text must be on disk while the game is still in the
    // background.
    EXPECT_THAT(engine::readFile(dataFolder() / "settings.json", engine::file_limit::kSettingsBytes).value_or(""),
                testing::HasSubstr("saved-on-leaving"));
    // Silences the player behind the settings' back, so the 0.5 found after the return must have
    // been restored from them.
    ov::OVAudio::sharedAudio()->setEffectVolume(0);
    wait(5);
    EXPECT_FALSE(rang);

    harness().enterForeground();
    EXPECT_EQ(engine::Audio::instance().getEffectVolume(), 0.5f);
    wait(1.1f);
    EXPECT_TRUE(rang);
}

TEST_F(GameApplicationTest, ASecondSurfaceRestoresThePicturesAndKeepsTheGame) {
    engine::Sprite* sprite = show(engine::Sprite::create("spinner-badge.png"));
    int announcements = 0;
    engine::NotificationCenter::instance().addObserver(sprite, "event_come_to_foreground",
                                                       [&](engine::Object*) { ++announcements; });
    // Taken before the surface is replaced, as the reference for the comparison at the end.
    const engine::Screenshot before = harness().capture();

    harness().getPhone().createSurface({960, 640});
    step();

    // Exactly one announcement: neither a lost nor a doubled one passes.
    EXPECT_EQ(announcements, 1);
    // The same pointer shows that the sprite was kept and not built anew; equal pixels show that
    // its picture was loaded again.
    EXPECT_EQ(find<engine::Sprite>(), sprite);
    EXPECT_TRUE(harness().capture().rgba == before.rgba);
}

} // namespace
