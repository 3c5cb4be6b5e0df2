/*
 * Tests what the game asks of the device through Java: digests, the device id, web pages, the
 * clipboard, image resizing and the spinner. Most tests call the bridge and look at the outcome in
 * the data folder, the harness's device or a captured picture. Fixtures that need a certain
 * device-id file write it before launch. The last fixture replaces the shell's spinner methods
 * with recorders, to check the exact calls that a picture cannot show.
 */
#include "Android/JavaFrame.h"
#include "Android/JavaVm.h"
#include "Android/OVHelperForAndroid.h"
#include "Base/Device/OVClipBoard.h"
#include "Base/Device/OVImageResizer.h"
#include "Base/Device/OVSpinner.h"
#include "Base/UI/Boxes.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "support/GameTest.h"
#include "support/Picture.h"
#include "support/Trees.h"

namespace {

/// As much as the Java part reads of it.
constexpr std::size_t kMostIdBytes = 4096;

using support::Pixel;
using support::pixelAt;
using testing::ElementsAre;

class DeviceBridgesTest : public GameTest {
protected:
    // Halves a picture and waits for the callback. The optional tells a reported failure, false,
    // from an answer that has not come.
    std::optional<bool> resize(const std::string& source, const std::string& target) {
        std::optional<bool> result;
        ov::OVImageResizer::sharedImageResizer()->resizeImage((dataFolder() / source).string(),
                                                              (dataFolder() / target).string(), 0.5f,
                                                              [&result](bool written) { result = written; });
        waitUntil([&] { return result.has_value(); });
        return result;
    }
};

TEST_F(DeviceBridgesTest, DigestsAreLowercaseHexadecimalOfTheUtf8Bytes) {
    // As md5sum and sha256sum give them.
    EXPECT_EQ(ov::getMD5ForAndroid("a"), "0cc175b9c0f1b6a831c399e269772661");
    // Java's modified UTF-8 would write the crown as two three-byte surrogates instead of four
    // bytes, and the digest would differ.
    EXPECT_EQ(ov::getMD5ForAndroid("公主👑"), "783d069747ccb724c1649bc8625f28b8");
    // An empty text has a digest like any other; an empty digest means failure, as the next test
    // shows.
    EXPECT_EQ(ov::getSHA256ForAndroid(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST_F(DeviceBridgesTest, WithoutJavaADigestIsEmptyAndSaysSo) {
    std::vector<std::string> log;
    engine::setLogSink([&log](engine::LogLevel, std::string_view tag, std::string_view line) {
        log.push_back(fmt::format("{}: {}", tag, line));
    });
    JavaVM* vm = ov::getJavaVm();
    ov::setJavaVm(nullptr);
    const std::string digest = ov::getMD5ForAndroid("a");
    ov::setJavaVm(vm);
    // The sink refers to the local log, so it is removed before the test can end.
    engine::setLogSink(nullptr);
    EXPECT_EQ(digest, "");
    EXPECT_THAT(log, testing::Contains("OVHelperForAndroid: getMd5 failed"));
}

TEST_F(DeviceBridgesTest, TheDeviceIdIsKeptPrivatelyInTheDataFolder) {
    const std::string id = ov::getUUIDForAndroid();
    // The length of a UUID as text: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(id.size(), 36);
    // The file holds the id and nothing else, not even a newline.
    EXPECT_EQ(engine::readFile(dataFolder() / "device-id", kMostIdBytes), id);
    using std::filesystem::perms;
    // Compared for equality, so a single permission for the group or others fails the test.
    EXPECT_EQ(std::filesystem::status(dataFolder() / "device-id").permissions(),
              perms::owner_read | perms::owner_write);
    EXPECT_TRUE(ov::isDeviceSupportedForAndroid());
}

class KnownDeviceTest : public GameTest {
    // These 14 characters are no UUID, so the test shows that a stored id is taken as it is, not
    // made again for its form.
    void beforeLaunch() override { engine::writeFileAtomically(dataFolder() / "device-id", "from-last-time"); }
};

TEST_F(KnownDeviceTest, KeepsItsId) {
    EXPECT_EQ(ov::getUUIDForAndroid(), "from-last-time");
}

/// Far larger than the Java part's memory, though none of it is on the disk.
class OvergrownDeviceIdTest : public GameTest {
    void beforeLaunch() override {
        engine::writeFileAtomically(dataFolder() / "device-id", "from-last-time");
        // Extends the file to 4 GiB, or 4,294,967,296 bytes, with a hole that reads as zeros
        // behind the old id. The wide type is needed because an int cannot be shifted by 32 bits.
        std::filesystem::resize_file(dataFolder() / "device-id", std::uintmax_t{1} << 32);
    }
};

TEST_F(OvergrownDeviceIdTest, IsNotReadWholeButReplaced) {
    const std::string id = ov::getUUIDForAndroid();
    EXPECT_EQ(id.size(), 36);
    // The whole file is the new id, so the oversized one was replaced and not merely skipped.
    EXPECT_EQ(engine::readFile(dataFolder() / "device-id", kMostIdBytes), id);
}

TEST_F(DeviceBridgesTest, OnlyWebPagesReachTheBrowser) {
    // The first six are refused: other schemes, something like a command-line option, an address
    // without a host, one with spaces, and an empty one. The last two pass, as the scheme may be
    // in capitals.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "http:", "http://a b; rm -rf ~", "",
                            "https://example.org/help?a=1&b=2", "HTTP://example.org/公"})
        ov::openURLForAndroid(url);
    // The query's characters stay as they are, while 公 is escaped as its three UTF-8 bytes, E5 85
    // AC.
    EXPECT_THAT(harness().getDevice().openedUrls,
                ElementsAre("https://example.org/help?a=1&b=2", "HTTP://example.org/%E5%85%AC"));
}

TEST_F(DeviceBridgesTest, TheClipboardGetsTheTextIntact) {
    ov::OVClipBoard::sharedClipBoard()->addString("id 公主 👑");
    EXPECT_EQ(harness().getDevice().clipboard, "id 公主 👑");
}

TEST_F(DeviceBridgesTest, HalvingAveragesWithoutBleedingHiddenColours) {
    // Columns: opaque red, clear green, opaque blue, opaque black.
    const std::vector<std::uint8_t> row = {255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 255, 0, 0, 0, 255};
    support::Picture picture{4, 2, row};
    // The same row again makes the picture 4 by 2, so each pixel of the half comes from a block of
    // 2 by 2.
    picture.rgba.insert(picture.rgba.end(), row.begin(), row.end());
    ASSERT_TRUE(support::savePicture(picture, dataFolder() / "full.png"));

    EXPECT_EQ(resize("full.png", "half.png"), true);

    const support::Picture half = support::loadPicture(dataFolder() / "half.png");
    ASSERT_EQ(std::pair(half.width, half.height), std::pair(2, 1));
    // Half of 255 is 127.5, and either rounding will do.
    const auto halfOn = testing::AnyOf(127, 128);
    // Colours count by their opacity: the clear green has no weight, so the red stays at 255 and
    // only the opacity is halved. A plain average would give a murky 127, 127, 0.
    EXPECT_THAT(pixelAt(half, 0, 0), ElementsAre(255, 0, 0, halfOn));
    // Blue and black are both opaque, so here the colour is halved and the opacity stays 255.
    EXPECT_THAT(pixelAt(half, 1, 0), ElementsAre(0, 0, halfOn, 255));

    EXPECT_EQ(resize("absent.png", "other.png"), false);
    EXPECT_EQ(resize("lock", "other.png"), false);
    EXPECT_EQ(resize("full.png", "absent/other.png"), false);
    // Neither of the failed attempts at this target left a file behind.
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "other.png"));
}

TEST_F(DeviceBridgesTest, TheSpinnerTurnsAboveTheGameAndDimsItWhenAsked) {
    constexpr Pixel kSky{120, 200, 250, 255};
    show(ov::nodeutil::getBoxSprite(480, 320, {120, 200, 250}, 1))->setPosition({240, 160});
    const auto corner = [this] { return pixelAt(harness().capture(), 5, 5); };
    // The spinner's place in the capture: two pixels to a point, with y counted from the top, turn
    // 120, 100 into 240 and 640 - 200 = 440.
    const auto spot = [this] { return pixelAt(harness().capture(), 240, 440); };
    ov::OVSpinner* spinner = ov::OVSpinner::sharedSpinner();

    spinner->setPosition({120.7f, 100});
    spinner->setVisible(true);
    wait(0.1f);
    EXPECT_EQ(spot(), kSky) << "a quick request must not make the screen blink";
    // Half a second after the request the spinner must be there, so its delay lies between 0.1 and
    // 0.5 seconds.
    wait(0.4f);
    EXPECT_NE(spot(), kSky);
    // Without the background only the spinner's own spot changes.
    EXPECT_EQ(corner(), kSky);
    const support::Picture before = harness().capture();
    step();
    // One frame changes the picture though nothing else was asked for, so the spinner is turning.
    EXPECT_TRUE(harness().capture().rgba != before.rgba);

    spinner->setBackgroundVisibleWhenVisible(true);
    // The sky's blue is 250 and the corner is far from the spinner, so a value below 200 means
    // that the whole screen is dimmed.
    EXPECT_LT(corner()[2], 200);
    shot("spinner");

    spinner->setVisible(false);
    // Unlike showing, hiding has no delay, and it takes the dimming away as well.
    EXPECT_EQ(spot(), kSky);
    EXPECT_EQ(corner(), kSky);
}

// Global, because the functions that JNI calls are plain ones and cannot reach the fixture.
std::vector<std::string> spinnerCalls;

void JNICALL recordShown(JNIEnv*, jclass, jboolean shown) {
    spinnerCalls.push_back(fmt::format("shown {}", int{shown}));
}

void JNICALL recordDimmed(JNIEnv*, jclass, jboolean dimmed) {
    spinnerCalls.push_back(fmt::format("dimmed {}", int{dimmed}));
}

void JNICALL recordCenter(JNIEnv*, jclass, jint x, jint y) {
    spinnerCalls.push_back(fmt::format("at {} {}", x, y));
}

/// Hears what the spinner's bridge asks of Java, in place of the shell that would draw it.
class SpinnerCallsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        JNIEnv* env = nullptr;
        ov::getJavaVm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
        const ov::JavaFrame frame(env);
        // The three functions differ in type, so the lambda takes any function pointer and casts
        // it to the untyped one that JNI wants.
        const auto method = [](const char* name, const char* signature, auto* function) {
            return JNINativeMethod{const_cast<char*>(name), const_cast<char*>(signature),
                                   reinterpret_cast<void*>(function)};
        };
        const JNINativeMethod methods[] = {method("setSpinnerVisible", "(Z)V", recordShown),
                                           method("setSpinnerBackgroundVisible", "(Z)V", recordDimmed),
                                           method("setSpinnerPosition", "(II)V", recordCenter)};
        ASSERT_EQ(env->RegisterNatives(env->FindClass("com/orvane/quenfall/Shell"), methods, std::size(methods)),
                  JNI_OK);
        // Cleared last, so that neither an earlier test nor the launch leaves calls in the list.
        spinnerCalls.clear();
    }
};

TEST_F(SpinnerCallsTest, ShowsOnceButDimsEveryTimeAndCutsThePosition) {
    ov::OVSpinner* spinner = ov::OVSpinner::sharedSpinner();
    spinner->setVisible(true);
    // Adds no second "shown 1", only another "dimmed 0".
    spinner->setVisible(true);
    spinner->setBackgroundVisibleWhenVisible(true);
    spinner->setBackgroundVisibleWhenVisible(true);
    // The fractions are cut towards zero: 120.7 becomes 120 and -3.5 becomes -3, where rounding
    // down would give -4.
    spinner->setPosition({120.7f, -3.5f});
    // Hiding also sends "dimmed 0", though the background was last asked to be visible.
    spinner->setVisible(false);
    EXPECT_THAT(spinnerCalls,
                ElementsAre("shown 1", "dimmed 0", "dimmed 0", "dimmed 1", "at 120 -3", "shown 0", "dimmed 0"));
    // Only Java gets whole numbers; the spinner itself keeps the fractions.
    EXPECT_THAT(spinner->getPosition(), support::IsAt(120.7f, -3.5f));
}

} // namespace
