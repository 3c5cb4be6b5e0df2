#include "Android/OVHelperForAndroid.h"
#include "Base/Device/OVClipBoard.h"
#include "Base/Device/OVImageResizer.h"
#include "Base/Device/OVSpinner.h"
#include "Base/UI/Boxes.h"
#include "engine/files/Files.h"
#include "support/GameTest.h"
#include "support/Picture.h"

namespace {

using support::Pixel;
using support::pixelAt;
using testing::ElementsAre;

class DeviceBridgesTest : public GameTest {
protected:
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
    EXPECT_EQ(ov::getMD5ForAndroid("公主👑"), "783d069747ccb724c1649bc8625f28b8");
    EXPECT_EQ(ov::getSHA256ForAndroid(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST_F(DeviceBridgesTest, TheDeviceIdIsKeptPrivatelyInTheDataFolder) {
    const std::string id = ov::getUUIDForAndroid();
    EXPECT_EQ(id.size(), 36);
    EXPECT_EQ(engine::readFile(dataFolder() / "device-id"), id);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(dataFolder() / "device-id").permissions(),
              perms::owner_read | perms::owner_write);
    EXPECT_TRUE(ov::isDeviceSupportedForAndroid());
}

class KnownDeviceTest : public GameTest {
    void beforeLaunch() override { engine::writeFileAtomically(dataFolder() / "device-id", "from-last-time"); }
};

TEST_F(KnownDeviceTest, KeepsItsId) {
    EXPECT_EQ(ov::getUUIDForAndroid(), "from-last-time");
}

TEST_F(DeviceBridgesTest, OnlyWebPagesReachTheBrowser) {
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "http:", "http://a b; rm -rf ~", "",
                            "https://example.org/help?a=1&b=2", "HTTP://example.org/公"})
        ov::openURLForAndroid(url);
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
    picture.rgba.insert(picture.rgba.end(), row.begin(), row.end());
    ASSERT_TRUE(support::savePicture(picture, dataFolder() / "full.png"));

    EXPECT_EQ(resize("full.png", "half.png"), true);

    const support::Picture half = support::loadPicture(dataFolder() / "half.png");
    ASSERT_EQ(std::pair(half.width, half.height), std::pair(2, 1));
    const auto halfOn = testing::AnyOf(127, 128);
    EXPECT_THAT(pixelAt(half, 0, 0), ElementsAre(255, 0, 0, halfOn));
    EXPECT_THAT(pixelAt(half, 1, 0), ElementsAre(0, 0, halfOn, 255));

    EXPECT_EQ(resize("absent.png", "other.png"), false);
    EXPECT_EQ(resize("lock", "other.png"), false);
    EXPECT_EQ(resize("full.png", "absent/other.png"), false);
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "other.png"));
}

TEST_F(DeviceBridgesTest, TheSpinnerTurnsAboveTheGameAndDimsItWhenAsked) {
    constexpr Pixel kSky{120, 200, 250, 255};
    show(ov::nodeutil::getBoxSprite(480, 320, {120, 200, 250}, 1))->setPosition({240, 160});
    const auto corner = [this] { return pixelAt(harness().capture(), 5, 5); };
    const auto spot = [this] { return pixelAt(harness().capture(), 240, 440); };
    ov::OVSpinner* spinner = ov::OVSpinner::sharedSpinner();

    spinner->setPosition({120.7f, 100});
    spinner->setVisible(true);
    wait(0.1f);
    EXPECT_EQ(spot(), kSky) << "a quick request must not make the screen blink";
    wait(0.4f);
    EXPECT_NE(spot(), kSky);
    EXPECT_EQ(corner(), kSky);
    const support::Picture before = harness().capture();
    step();
    EXPECT_TRUE(harness().capture().rgba != before.rgba);

    spinner->setBackgroundVisibleWhenVisible(true);
    EXPECT_LT(corner()[2], 200);
    shot("spinner");

    spinner->setVisible(false);
    EXPECT_EQ(spot(), kSky);
    EXPECT_EQ(corner(), kSky);
}

} // namespace
