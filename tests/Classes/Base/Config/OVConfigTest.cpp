/*
 * Tests how the configuration is put together and how the player's settings are stored. OVConfig
 * parses a base text, adds sections from config-0.json in the resource root and settles keys that
 * carry ${...} marks. Lookups that fail may be recorded as misses in the diagnostics, which the
 * tests read back. The resource root must therefore be set before a configuration is built.
 */
#include "Base/Config/OVConfig.h"

#include "Base/Config/OVUserDefault.h"
#include "Base/Text/Scrambler.h"
#include "engine/core/Diagnostics.h"
#include "engine/files/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

using ov::OVConfig;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(OVConfigTest, TheOverlayFileOnlyAddsSections) {
    const support::TempFolder folder;
    engine::Files::instance().setResourceRoot(folder.getPath());
    engine::writeFileAtomically(folder.getPath() / "config-0.json", R"({"both": {"a": 1, "b": 1}, "added": 2})");

    const OVConfig config(R"({"both": {"a": 3}})");
    // Sections are not merged: the base already has "both", so neither the overlay's a nor its b
    // comes in.
    EXPECT_EQ(config.intForKey("both.a"), 3);
    EXPECT_FALSE(config.hasKey("both.b"));
    EXPECT_EQ(config.intForKey("added"), 2);

    // An unreadable base counts as empty, so both sections of the overlay come in. The long run of
    // brackets would exhaust the stack of a parser that recurses without a limit.
    for (const std::string& broken : {std::string("{"), std::string("[1]"), std::string(100'000, '[')})
        EXPECT_THAT(OVConfig(broken).getDict()->keys(), ElementsAre("added", "both"));

    // One larger than any configuration is damaged, and never read whole.
    std::filesystem::resize_file(folder.getPath() / "config-0.json", std::uintmax_t{1} << 40);
    EXPECT_THAT(OVConfig(R"({"both": {"a": 3}})").getDict()->keys(), ElementsAre("both"));
    // One entry shows that the earlier loads, broken bases included, recorded no miss.
    EXPECT_THAT(engine::diagnostics::misses(), ElementsAre("file config-0.json"));
}

// A mark that applies here gives its value to the plain key. android does, while ko and 568h do
// not, so word keeps 3 and the marked keys stay as they are. A link puts the value found at
// another path under the plain name.
TEST(OVConfigTest, SettlesAliases) {
    const OVConfig config(R"({"target": {"v": 9}, "list": [{
        "os": 1, "os ${android}": 2, "word": 3, "word ${ko}": 4, "word ${568h}": 5,
        "linked ${link}": "target", "moved ${link} ${android}": "target.v",
        "lost ${link}": "nowhere", "hostile ${link}": "%s%n%s", "odd ${link}": {}, "loop ${link}": "list"}]})");
    // The marked key replaces the plain one and then disappears, as the absent list below checks.
    EXPECT_EQ(config.intForKey("list[0].os"), 2);
    EXPECT_EQ(config.intForKey("list[0].word"), 3);
    EXPECT_EQ(config.intForKey("list[0].linked.v"), 9);
    // Two marks on one key both count: it is taken for android and then followed as a link to 9.
    EXPECT_EQ(config.intForKey("list[0].moved"), 9);
    EXPECT_EQ(config.intForKey("list[0].loop[0].os"), 2);
    for (const char* kept : {"word ${ko}", "word ${568h}", "linked ${link}", "lost ${link}"})
        EXPECT_TRUE(config.hasKey("list[0].%s", kept)) << kept;
    // A link gives no key when its target does not exist, is not a text or looks like a format;
    // "%s%n%s" must be used as a plain path.
    for (const char* absent : {"os ${android}", "lost", "hostile", "odd"})
        EXPECT_FALSE(config.hasKey("list[0].%s", absent)) << absent;
    // The link made the list contain itself. Removing it breaks the ring of references, which
    // would otherwise keep these objects alive.
    config.dictionaryForKey("list[0]")->remove("loop");
}

// Whether a miss is reported depends on both the getter and the section: stringForKey() on lang
// stays silent, while text() on lang and stdStringForKey() on message report.
TEST(OVConfigTest, ReportsOnlyTextsThatThePlayerWouldMiss) {
    EXPECT_THAT(ov::text("message.disconnect"), HasSubstr("\n"));
    ov::config().cstringForKey("layer.absent.image");
    ov::config().stringForKey("lang.Optional.text");
    EXPECT_THAT(engine::diagnostics::misses(), ElementsAre());

    ov::text("lang.Absent.text", 1);
    ov::config().stdStringForKey("message.absent");
    EXPECT_THAT(engine::diagnostics::misses(), ElementsAre(HasSubstr("lang.Absent.text"), HasSubstr("message.absent")));
}

TEST(OVUserDefaultTest, AnyKeySurvivesARestartAndTheListing) {
    const support::TempFolder folder;
    engine::Settings::instance().open(folder.getPath() / "settings");
    auto* settings = ov::OVUserDefault::sharedUserDefault();
    // Encoding can put a bar into the text, so the store must not trip over one inside a key.
    const std::string barred = ov::encodeString("a#b", false);
    const std::string value = ov::encodeString("王子 and friends 王子", true);
    ASSERT_THAT(barred, HasSubstr("|"));
    settings->setStringForKey(barred, value);
    settings->setIntegerForKey("i.gold", 5);
    settings->removeObjectForKey("i.gold");
    settings->flush();

    // Opening the same file again stands in for a restart. It sees what flush() wrote, so that
    // call has to come first.
    engine::Settings::instance().open(folder.getPath() / "settings");
    EXPECT_THAT(settings->getKeys(), ElementsAre(barred));
    EXPECT_EQ(settings->getStringForKey(barred), value);
    // The fallback 7 and not the old 5 shows that the removal was stored too.
    EXPECT_EQ(settings->getIntegerForKey("i.gold", 7), 7);
}

} // namespace
