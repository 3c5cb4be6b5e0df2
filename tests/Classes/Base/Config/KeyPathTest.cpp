/*
 * Exercises the lookup of values by path in a parsed JSON tree, where dots part the steps and
 * brackets hold an index. A path may be a format with arguments, which is filled in before it is
 * walked. Each typed getter has its own default, and a path that leads nowhere or to the wrong
 * kind gives that default instead of an error.
 */
#include "Base/Config/Dict.h"

#include "engine/scene/Director.h"
#include "support/Trees.h"

namespace {

namespace dict = ov::nodeutil::dict;
using support::IsAt;
using support::treeOf;

TEST(KeyPathTest, WalksNamesAndIndexes) {
    const auto tree = treeOf(R"({"x": [[1, 2], [3, 4], 5], "a": {"100%d": 7, "b": [{"c": 8}]}})");
    enum class Row { Second = 1 };
    // An index into a nested array needs a step of its own, hence the dot before the second
    // bracket. An enum and a size_t are both accepted for %d: x[1], then [0], gives 3.
    EXPECT_EQ(dict::intForKey(tree, "x[%d].[%d]", Row::Second, std::size_t(0)), 3);
    EXPECT_EQ(dict::intForKey(tree, "x[0][2]"), 5) << "only a step's last index counts";
    EXPECT_EQ(dict::intForKey(tree, "%s.b[%d].%s", std::string("a"), 0, "c"), 8);
    EXPECT_EQ(dict::intForKey(tree, "a.%s", "100%d"), 7) << "an argument is not formatted again";
    // A path passed without arguments is taken as it stands, so its percent sign is part of the
    // name.
    EXPECT_EQ(dict::intForKey(tree, std::string("a.100%d")), 7);
}

TEST(KeyPathTest, WrongPathsFindNothing) {
    // Exactly the greatest length that a path may have. One more character must make the lookup
    // fail; a path cut to size would find this key by mistake.
    const std::string longName(ov::KeyPath::kMaxLength, 'k');
    const auto tree = treeOf(R"({"list": [1, 2, 3], "text": "t", "map": {"k": 1}, ")" + longName + R"(": 1})");
    for (const std::string_view key :
         {"a.b", "list[3]", "list[-1]", "list.name", "text.name", "text[0]", "map[0]", "[0]", "", ".", "map.", "x["})
        EXPECT_FALSE(dict::hasKey(tree, key)) << key;
    EXPECT_TRUE(dict::hasKey(tree, longName));
    EXPECT_FALSE(dict::hasKey(tree, "%s%s", longName, "k")) << "an over-long key is not cut down to another";
    EXPECT_FALSE(dict::hasKey(nullptr, "list"));
}

TEST(KeyPathTest, MissingValuesAndWrongKindsReadAsTheDefaults) {
    const auto tree = treeOf(R"({"map": {}, "text": "5"})");
    // One key does not exist and the other holds an object, which none of these getters can read.
    // Both must behave alike, down to countForKey(), which gives -1 and not 0 for the empty
    // object.
    for (const std::string_view key : {"absent", "map"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(dict::intForKey(tree, key), -1);
        EXPECT_EQ(dict::int0ForKey(tree, key), 0);
        EXPECT_EQ(dict::floatForKey(tree, key), 0);
        EXPECT_EQ(dict::float1ForKey(tree, key), 1);
        EXPECT_FALSE(dict::boolForKey(tree, key));
        EXPECT_TRUE(dict::boolTrueForKey(tree, key));
        EXPECT_STREQ(dict::cstringForKey(tree, key), "");
        EXPECT_EQ(dict::countForKey(tree, key), -1);
        EXPECT_THAT(dict::pointForKey(tree, key), IsAt(-1, -1));
        EXPECT_EQ(dict::sizeForKey(tree, key), engine::Size(-1, -1));
        EXPECT_EQ(dict::rectForKey(tree, key), engine::Rect(-1, -1, 0, 0));
        EXPECT_EQ(dict::color3BForKey(tree, key), engine::kWhite);
    }
    // Containers have no default object: callers get null for a wrong kind and must check for it.
    EXPECT_EQ(dict::arrayForKey(tree, "text"), nullptr);
    EXPECT_EQ(dict::dictionaryForKey(tree, "text"), nullptr);
    EXPECT_TRUE(dict::keysForKey(tree, "text").empty());
}

TEST(KeyPathTest, ReadsTexts) {
    const auto tree =
        treeOf(R"({"lines": "a\\nb", "flags": [1, 0, -2, 2], "color": "300, 20.9,1", "map": {"b": 1, "a": 2}})");
    // The JSON text holds a backslash followed by an n, and the getter turns the pair into a line
    // break.
    EXPECT_EQ(dict::stdStringForKey(tree, "lines"), "a\nb");
    // Fractions are dropped and each part keeps its low eight bits: 300 - 256 = 44.
    EXPECT_EQ(dict::color3BForKey(tree, "color"), (engine::Color3{44, 20, 1}));
    // The keys come sorted, not in the order of the text.
    EXPECT_THAT(dict::keysForKey(tree, "map"), testing::ElementsAre("a", "b"));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(dict::boolForKey(tree, "flags[%d]", i), i == 0);
        // A negative number reads as true here, as a missing flag does, but 2 is false for both
        // getters.
        EXPECT_EQ(dict::boolTrueForKey(tree, "flags[%d]", i), i == 0 || i == 2);
    }
}

TEST(KeyPathTest, PointFlagsFollowTheWindow) {
    // The flags depend on the window, so its size is fixed before any point is read.
    engine::Director::instance().getView().setDesignResolution({568, 320}, engine::FitPolicy::ShowAll);
    const auto tree =
        treeOf(R"({"p": ["-20,-10/r", "10,10/c", "-20,5/cr", "15/rc", "-3.5,4"], "r": "-100,10,30,-40/r"})");
    // With r, negative coordinates count from the far edges: 568 - 20 = 548 and 320 - 10 = 310.
    // Without a flag, as in the last point, they stay negative.
    EXPECT_THAT(dict::pointForKey(tree, "p[0]"), IsAt(548, 310));
    // c shifts x by half of what the width has over 480: 10 + (568 - 480) / 2 = 54. Together with
    // r both apply: 568 - 20 + 44 = 592.
    EXPECT_THAT(dict::pointForKey(tree, "p[1]"), IsAt(54, 10));
    EXPECT_THAT(dict::pointForKey(tree, "p[2]"), IsAt(592, 5));
    // A point without a second coordinate is invalid as a whole.
    EXPECT_THAT(dict::pointForKey(tree, "p[3]"), IsAt(-1, -1));
    EXPECT_THAT(dict::pointForKey(tree, "p[4]"), IsAt(-3.5f, 4));
    // Only the position is moved; the negative height is kept.
    EXPECT_EQ(dict::rectForKey(tree, "r"), engine::Rect(468, 10, 30, -40));
}

} // namespace
