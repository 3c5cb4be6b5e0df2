/*
 * Tests the maker of half-size pictures and the unpacking of downloaded archives. Pictures from
 * the package or from an archive are scaled down in the background, so the tests advance the game
 * until a callback reports. All paths lie under the data folder of the test: package is the
 * source, 960x640p takes unpacked files and 480x320 the halves. Failures must leave no partial
 * files behind.
 */
#include "Base/Device/OVAssetsManager.h"

#include "Base/App/Version.h"
#include "DataManager/UserData.h"
#include "engine/files/Files.h"
#include "support/GameTest.h"
#include "support/Picture.h"

#include <zip.h>

namespace {

namespace fs = std::filesystem;

/// What the tests write: small pictures, archives and texts.
constexpr std::size_t kMostFileBytes = 1 << 20;
using ov::OVAssetsManager;
using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

/// In the low resolution mode, with a small package of its own in place of the game's.
class OVAssetsManagerTest : public GameTest {
protected:
    void beforeLaunch() override { UserData::sharedUserData()->setIsResolutionHigh(false); }

    void SetUp() override {
        GameTest::SetUp();
        // Has to follow the base SetUp(), so that the game starts with its own package before this
        // one takes over.
        engine::Files::instance().setResourceRoot(dataFolder() / "package");
        m_assets = OVAssetsManager::sharedAssetsManager();
    }

    std::string addPicture(const std::string& name) {
        const fs::path file = dataFolder() / "package/960x640" / name;
        fs::create_directories(file.parent_path());
        // An 8 by 4 picture with four bytes per pixel. The content is a picture whatever suffix
        // the name has.
        support::savePicture({8, 4, std::vector<std::uint8_t>(8 * 4 * 4, 200)}, file);
        return file;
    }

    // Halves lie in one flat folder, so the name comes without its subfolders. An 8 wide source
    // gives 4, and a file that does not exist gives 0.
    int halvedWidth(const std::string& name) { return support::loadPicture(dataFolder() / "480x320" / name).width; }

    // Without a list the pictures of the package are used, while an empty list means there is
    // nothing to do. Progress and finishes add up over several calls, so a test clears m_progress
    // itself.
    void prepare(const std::optional<OVAssetsManager::Paths>& list, bool skipExisting) {
        m_assets->prepareHalfSizePngs(
            list, skipExisting, [this](int done, int total) { m_progress.emplace_back(done, total); },
            [this] { ++m_finishes; });
    }

    using Entries = std::vector<std::pair<std::string, std::string>>;

    std::string makeArchive(const Entries& entries) {
        const std::string path = dataFolder() / "new.zip";
        zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        for (const auto& [name, content] : entries) {
            // Method 0 stores the bytes uncompressed, which lets a test find and alter the content
            // inside the archive.
            zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, /*stored*/ 0, 0);
            zipWriteInFileInZip(archive, content.data(), static_cast<unsigned>(content.size()));
            zipCloseFileInZip(archive);
        }
        zipClose(archive, nullptr);
        return path;
    }

    // Gives no value if the callback never comes, which differs from a reported failure.
    std::optional<bool> unpack(const std::string& archive) {
        std::optional<bool> result;
        m_assets->prepareNewResources(archive, [&result](bool succeeded) { result = succeeded; });
        waitUntil([&] { return result.has_value(); });
        return result;
    }

    OVAssetsManager* m_assets = nullptr;
    std::vector<std::pair<int, int>> m_progress;
    int m_finishes = 0;
};

TEST_F(OVAssetsManagerTest, IsNeededOnceForEachVersion) {
    EXPECT_TRUE(m_assets->isPrepareHalkfSizePngsNeeded());
    UserData::sharedUserData()->setVersion(app::binaryVersion);
    EXPECT_FALSE(m_assets->isPrepareHalkfSizePngsNeeded());
}

TEST_F(OVAssetsManagerTest, HalvesAllPngsButMapTilesAndResumesWhereItStopped) {
    const std::string nested = addPicture("a/b.png");
    const std::string notATile = addPicture("map-12-tile.png");
    // None of these may be listed: a map tile, a file with another suffix although it holds a
    // picture, and a name that is nothing but the suffix.
    for (const char* name : {"map-3-tile.png", "x.jpg", ".png"})
        addPicture(name);
    EXPECT_THAT(m_assets->getPngPaths(true), UnorderedElementsAre(nested, notATile));

    prepare(std::nullopt, false);
    ASSERT_TRUE(waitUntil([this] { return m_finishes == 1; }));
    EXPECT_THAT(m_progress, ElementsAre(Pair(0, 2), Pair(1, 2), Pair(2, 2)));
    EXPECT_EQ(halvedWidth("b.png"), 4);

    fs::remove(dataFolder() / "480x320/map-12-tile.png");
    m_progress.clear();
    prepare(std::nullopt, true);
    ASSERT_TRUE(waitUntil([this] { return m_finishes == 2; }));
    // The half that still exists counts as done without a report of its own, so progress goes from
    // 0 straight to 2.
    EXPECT_THAT(m_progress, ElementsAre(Pair(0, 2), Pair(2, 2)));
    EXPECT_EQ(halvedWidth("map-12-tile.png"), 4);
}

TEST_F(OVAssetsManagerTest, ANewListReplacesTheOldWithoutLosingAPictureAndFailuresArePassedOver) {
    // The second picture must still be waiting when the new list arrives. The first may already be
    // in work, so nothing is claimed about its half.
    prepare({{addPicture("old-1.png"), addPicture("old-2.png")}}, false);
    wait(0.05f);
    prepare({{addPicture("new-1.png"), "/absent.png", addPicture("new-2.png")}}, false);
    // Waits a fixed time instead of for the first finish, so that a late finish of the replaced
    // list would be counted.
    wait(2);

    EXPECT_EQ(m_finishes, 1);
    EXPECT_EQ(halvedWidth("new-1.png"), 4);
    EXPECT_EQ(halvedWidth("new-2.png"), 4);
    EXPECT_EQ(halvedWidth("old-2.png"), 0);

    prepare(OVAssetsManager::Paths(), false);
    // Even with nothing to do the finish comes in a later step, never from inside the call.
    EXPECT_EQ(m_finishes, 1);
    step();
    EXPECT_EQ(m_finishes, 2);
}

TEST_F(OVAssetsManagerTest, UnpacksAnArchiveAndHalvesItsPictures) {
    const std::string picture = engine::readFile(addPicture("source.png"), kMostFileBytes).value();
    const std::string longText(20'000, 'q');
    // The folder has an entry of its own ahead of the file in it; a file whose folder was never
    // created is refused, as the next test shows.
    EXPECT_EQ(unpack(makeArchive({{"maps/", ""}, {"maps/hill.png", picture}, {"notes.txt", longText}})), true);

    EXPECT_EQ(engine::readFile(dataFolder() / "960x640p/maps/hill.png", kMostFileBytes), picture);
    EXPECT_EQ(engine::readFile(dataFolder() / "960x640p/notes.txt", kMostFileBytes), longText);
    // Read without further waiting, so success must be reported after the halves are written.
    EXPECT_EQ(halvedWidth("hill.png"), 4);
}

TEST_F(OVAssetsManagerTest, RefusesArchivesThatEscapeAreDamagedOrCannotBeWritten) {
    const std::string outside = dataFolder() / "escaped";
    // Two names climb out of the target, one is absolute, one lies in a folder that does not
    // exist, and one is longer than a file name may be.
    for (const std::string& name :
         std::vector<std::string>{"../escaped", "../escaped/", outside, "no-folder/file", std::string(600, 'n')})
        EXPECT_EQ(unpack(makeArchive({{name, "x"}})), false) << name;
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_EQ(unpack(dataFolder() / "absent.zip"), false);

    const std::string archive = makeArchive({{"file", "precious"}});
    std::string bytes = engine::readFile(archive, kMostFileBytes).value();
    // Changes one letter but not the checksum that the archive holds for the entry, so the damage
    // shows only when the content is checked.
    bytes[bytes.find("precious")] = 'P';
    engine::writeFileAtomically(archive, bytes);
    EXPECT_EQ(unpack(archive), false);

    // Files are written under a .part name first. Linking that name to /dev/full makes the write
    // fail as on a full disk.
    fs::create_symlink("/dev/full", dataFolder() / "960x640p/file.part");
    EXPECT_EQ(unpack(makeArchive({{"file", "no room"}})), false);
    // Refused archives leave nothing, not even the .part file.
    EXPECT_TRUE(fs::is_empty(dataFolder() / "960x640p"));
}

} // namespace
