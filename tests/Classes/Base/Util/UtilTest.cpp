/*
 * Checks the small helpers for geometry, number text, random draws, plain boxes and folder
 * listings. Most of them are called directly with values whose results can be worked out by hand.
 * The random tests seed the engine's generator first, so their draws repeat from run to run. The
 * folder tests point the shared Files instance at a temporary folder or at a small archive built
 * on the spot, and so must set its paths before they list anything.
 */
#include "Base/UI/Boxes.h"
#include "Base/Util/Files.h"
#include "Base/Util/Geometry.h"
#include "Base/Util/Random.h"
#include "engine/core/Random.h"
#include "engine/files/Files.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"
#include "support/Trees.h"

#include <zip.h>

#include <climits>
#include <fstream>
#include <set>

namespace {

using namespace ov::nodeutil;
using support::IsAt;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(GeometryTest, MeasuresSegments) {
    // The order of the two ends makes no difference. For an upright segment x fits every height,
    // and the middle is taken: between 1 and 5 that is 3. An x beyond the ends gives NaN.
    EXPECT_EQ(calculateYWithX({0, 0}, {10, 20}, 4), 8);
    EXPECT_EQ(calculateYWithX({10, 20}, {0, 0}, 4), 8);
    EXPECT_EQ(calculateYWithX({3, 1}, {3, 5}, 3), 3);
    EXPECT_TRUE(std::isnan(calculateYWithX({0, 0}, {10, 10}, 11)));

    EXPECT_THAT(calculateCrossedPoint({0, 0}, {10, 10}, {8, 0}, {0, 8}), IsAt(4, 4));
    // The lines would meet at (4, 4), but this segment ends at (3, 3). The next pair runs
    // parallel.
    EXPECT_FALSE(isCrossed({0, 0}, {3, 3}, {8, 0}, {0, 8}));
    EXPECT_FALSE(isCrossed({0, 0}, {3, 3}, {0, 1}, {3, 4}));
    EXPECT_TRUE(isCrossed(engine::Rect(2, 2, 2, 2), {9, 3}, {0, 3}));
    EXPECT_FALSE(isCrossed(engine::Rect(2, 2, 2, 2), {0, 3}, {1, 3}));
    // The anchor is the middle of the rectangle's lower edge as a share of the size: (25 + 25) /
    // 100 and 10 / 50.
    EXPECT_THAT(calculateAnchorPoint({100, 50}, {25, 10, 50, 20}), IsAt(0.5f, 0.2f));
}

TEST(GeometryTest, SeparatesThousands) {
    for (const auto& [number, text] :
         {std::pair{0, "0"}, {999, "999"}, {1000, "1,000"}, {1'000'005, "1,000,005"}, {-1234, "-1,234"}})
        EXPECT_EQ(stringWithThousandSeparator(number), text);
}

TEST(RandomHelpersTest, DrawsWithinTheRangeAroundTheMean) {
    engine::random::seed(1);
    constexpr int kDraws = 20'000;
    std::set<int> seen;
    double skewed = 0, even = 0, hits = 0;
    for (int i = 0; i < kDraws; ++i) {
        // The bounds may come in either order, and whole numbers include both ends.
        seen.insert(ov::rnd::randBetween(5, 3));
        even += ov::rnd::randBetween(8.f, 4.f);
        // The mean is 12 and not the middle of the range, 15, so the draws must lean towards the
        // lower end.
        skewed += ov::rnd::randBetweenWithAvg(10, 20, 12);
        hits += ov::rnd::boolWithProbability(0.3f);
        // Probabilities outside 0 to 1 act as certain or impossible.
        ASSERT_TRUE(ov::rnd::boolWithProbability(1.5f));
        ASSERT_FALSE(ov::rnd::boolWithProbability(-1));
    }
    EXPECT_THAT(seen, ElementsAre(3, 4, 5));
    EXPECT_NEAR(even / kDraws, 6, 0.05);
    EXPECT_NEAR(skewed / kDraws, 12, 0.1);
    EXPECT_NEAR(hits / kDraws, 0.3, 0.02);
    engine::random::seed(7);
    const std::uint32_t firstDraw = engine::random::next();
    // Seeding again rewinds the generator. If the call below took a draw, the next one would no
    // longer equal firstDraw.
    engine::random::seed(7);
    EXPECT_EQ(ov::rnd::randBetweenWithAvg(0, 10, 10), 10);
    EXPECT_EQ(engine::random::next(), firstDraw) << "an average at an end needs no draw";
    // The span of these bounds does not fit in an int, so a width computed in int would overflow.
    EXPECT_NE(ov::rnd::randBetween(INT_MIN, INT_MAX), ov::rnd::randBetween(INT_MIN, INT_MAX));
}

using BoxesTest = GameTest;

TEST_F(BoxesTest, ABoxCoversItsSizeInItsColourAndOpacity) {
    engine::Sprite* shade = getBoxSprite(480, 320, engine::kBlack, 0.5f);
    EXPECT_EQ(shade->getContentSize(), engine::Size(480, 320));
    EXPECT_EQ(shade->getColor(), engine::kBlack);
    // Half of 255 is 127.5, and the fraction is dropped.
    EXPECT_EQ(shade->getOpacity(), 127);
}

TEST(FileHelpersTest, ListsFoldersAndClearsOnlyAccountPhotos) {
    const support::TempFolder folder;
    const std::filesystem::path& root = folder.getPath();
    engine::Files::instance().setWritablePath(root);
    std::filesystem::create_directory(root / "sub");
    // The link leads back to the root, so a recursive listing that followed it would go round in
    // circles.
    std::filesystem::create_directory_symlink(root, root / "sub/link");
    for (const std::string& name :
         {ov::accountPhotoFileName("../../7"), std::string("_event-1.png"), std::string("sub/b")})
        ASSERT_TRUE(std::ofstream(root / name)) << name;
    // Three entries: the photo, the event picture and the folder. The slashes in the account id
    // have not moved the photo out of the root.
    EXPECT_EQ(ov::scanDir(root.string(), false).size(), 3u);

    ov::clearAccountProfilePhotos();
    EXPECT_THAT(ov::scanDir(root.string(), false), UnorderedElementsAre("_event-1.png", "sub/"));
    // Folders end in a slash. The link has none and is listed without being entered.
    EXPECT_THAT(ov::scanDir(root.string(), true), UnorderedElementsAre("_event-1.png", "sub/", "sub/b", "sub/link"));
    EXPECT_THAT(ov::scanDir((root / "absent").string(), true), ElementsAre());
}

TEST(FileHelpersTest, ListsAFolderOfThePackage) {
    const support::TempFolder folder;
    const std::string package = folder.getPath() / "app.zip";
    zipFile archive = zipOpen(package.c_str(), APPEND_STATUS_CREATE);
    // Two entries are decoys: data2 merely begins like data, and the last one lacks the assets
    // folder in front.
    for (const char* name : {"assets/data/sub/b.json", "assets/data/a.json", "assets/data2/c.json", "data/d.json"}) {
        zipOpenNewFileInZip(archive, name, nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
        zipCloseFileInZip(archive);
    }
    // Closing writes the archive's directory, without which its entries cannot be listed.
    zipClose(archive, nullptr);

    engine::Files::instance().setPackagePath(package);
    // In a package, nested files are listed even without recursion, in the order of the archive
    // and with no entry for the folder itself.
    EXPECT_THAT(ov::scanDir("data", false), ElementsAre("sub/b.json", "a.json"));
    EXPECT_THAT(ov::scanDir("data/sub/", true), ElementsAre("b.json"));
    engine::Files::instance().setPackagePath(package + ".absent");
    EXPECT_THAT(ov::scanDir("data", false), ElementsAre());
}

} // namespace
