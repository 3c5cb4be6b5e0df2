/*
 * Runs picture requests against a server and checks which texture the sprite ends up with. Each
 * test asks for a picture under a file name, waits for the network with settle() and then looks at
 * the sprite's texture and size. The two server pictures are told apart by width alone, and a
 * file's age is faked through its modification time, so no test has to wait for a file to expire.
 */
#include "Base/Device/ResolutionMode.h"
#include "Base/Util/Time.h"
#include "support/OnlineTest.h"

#include <utime.h>

namespace {

class UrlPicturesTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        sprite = show(engine::Sprite::create("user.jpg"));
        sprite->setScale(0.5f);
        placeholder = sprite->getTexture();
        // Held in an optional so that a test can end the registration early, while a download is
        // still under way.
        registration.emplace(sprite);
    }

    void TearDown() override {
        // Ends the registration while the sprite and the network of the base fixture still exist.
        registration.reset();
        OnlineTest::TearDown();
    }

    void ask(const std::string& picture, const std::string& fileName, bool fitToOldSize = true) {
        network().updateSpriteWithUrlImage(sprite, network().getAPIUrl("pictures/" + picture), fileName, fitToOldSize);
    }

    void setAge(const std::string& fileName, std::int64_t seconds) {
        const utimbuf times{.actime = ov::getUtcSeconds(), .modtime = ov::getUtcSeconds() - seconds};
        ASSERT_EQ(utime((dataFolder() / fileName).c_str(), &times), 0);
    }

    // A width below 100 rules out the event picture, which is wider than 300; the texture check
    // rules out the placeholder.
    bool showsPortrait() const { return sprite->getTexture() != placeholder && sprite->getContentSize().width < 100; }
    bool showsEvent() const { return sprite->getContentSize().width > 300; }

    engine::Sprite* sprite = nullptr;
    engine::Texture* placeholder = nullptr;
    std::optional<ov::Registration> registration;
};

TEST_F(UrlPicturesTest, APictureIsKeptForThreeDaysAndKeepsTheSpritesSize) {
    const engine::Size size = sprite->getBoundingBox().size;
    ask("portrait-fox.png", "photo.jpg");
    settle();
    ASSERT_TRUE(showsPortrait());

    // Three days are 3 * 86400 = 259200 seconds. One second less still counts as fresh, so the
    // request for the event picture shows the portrait on disk.
    setAge("photo.jpg", 259199);
    ask("event-sign-in.png", "photo.jpg");
    settle();
    EXPECT_TRUE(showsPortrait());

    setAge("photo.jpg", 259200);
    ask("event-sign-in.png", "photo.jpg");
    settle();
    EXPECT_TRUE(showsEvent()) << "not the old texture of that file";
    EXPECT_NEAR(sprite->getBoundingBox().size.width, size.width, 0.01);
    EXPECT_NEAR(sprite->getBoundingBox().size.height, size.height, 0.01);

    // A failed download puts the placeholder back and must not leave a file, which later requests
    // would take for a picture.
    ask("nothing.png", "other.jpg");
    settle();
    EXPECT_EQ(sprite->getTexture(), placeholder);
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "other.jpg"));
}

TEST_F(UrlPicturesTest, AFailedDownloadShowsTheDefaultPictureAndAHalfSizeScreenHalvesADownload) {
    const engine::Size size = sprite->getBoundingBox().size;
    ask("portrait-fox.png", "photo.jpg");
    settle();
    ASSERT_TRUE(showsPortrait());
    ask("nothing.png", "missing.jpg");
    settle();
    EXPECT_EQ(sprite->getTexture(), placeholder) << "the default picture";
    EXPECT_NEAR(sprite->getBoundingBox().size.width, size.width, 0.01);

    for (const auto& [mode, scale] : {std::pair{ResolutionMode::High, 1.0f}, {ResolutionMode::Low, 0.5f}}) {
        sprite->setScale(1.0f);
        setResolutionMode(mode);
        // Without fitting, the scale comes from the resolution mode, not from the sprite's old
        // size: 1 in High and 0.5 in Low.
        ask("portrait-fox.png", "unfitted.jpg", false);
        settle();
        setResolutionMode(ResolutionMode::High);
        EXPECT_TRUE(showsPortrait());
        EXPECT_FLOAT_EQ(sprite->getScaleX(), scale);
        EXPECT_FLOAT_EQ(sprite->getScaleY(), scale);
    }
}

TEST_F(UrlPicturesTest, ALateDownloadLeavesARecycledOrRemovedSpriteAlone) {
    ask("portrait-fox.png", "photo.jpg");
    settle();
    // A fresh photo.jpg lets the second request be met from disk while late.png is still loading.
    // The older request then finishes last and must not replace the portrait.
    setAge("photo.jpg", 0);
    ask("event-sign-in.png", "late.png");
    ask("portrait-fox.png", "photo.jpg");
    settle();
    EXPECT_TRUE(showsPortrait());

    ask("event-sign-in.png", "later.png");
    registration.reset();
    settle();
    EXPECT_TRUE(showsPortrait());
}

TEST_F(UrlPicturesTest, ANameFromOutsideStaysInTheWritableFolder) {
    for (const char* name : {"../escaped.png", "_account-/../../x-pic.jpg", "..", ""}) {
        ask("portrait-fox.png", name);
        settle();
        // The names climb out of the folder, name a folder or are empty. Comparing canonical paths
        // resolves any ".." left in the result.
        const std::filesystem::path file = ov::UrlPictures::picturePath(name);
        ASSERT_TRUE(std::filesystem::is_regular_file(file)) << name;
        EXPECT_EQ(canonical(file).parent_path(), canonical(dataFolder())) << name;
    }
}

} // namespace
