/*
 * Checks the engine's basic types one by one: object lifetime, dictionaries, reading of numbers
 * and JSON, notifications, diagnostics and random numbers. The tests need no host or scene. Some
 * of them use state shared by the whole program, such as the autorelease pool, the log sink and
 * the diagnostics, so they empty or reset it around their own steps.
 */
#include "engine/core/Array.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

TEST(Object, LivesUntilTheFrameEndsUnlessHeld) {
    // Clears out what earlier code left in the pool, or those objects would be in the first count
    // and gone from the last.
    drainAutoreleasePool();
    const auto before = Object::liveCount();
    // A weak reference does not keep the text, so only the pool does, until it is drained.
    const WeakRef<Text> passing = Text::create("passing");
    Ref<Text> held = Text::create("held");
    const WeakRef<Text> watched = held.get();
    EXPECT_TRUE(passing);

    drainAutoreleasePool();
    EXPECT_FALSE(passing);
    EXPECT_EQ(watched->str(), "held");

    // Assigning the object it already holds must not release the last reference on the way.
    held = held.get();
    EXPECT_TRUE(watched);
    // The old text dies at once, without a drain. A text from makeRef is not left to the pool
    // either, so the count is back as soon as held is reset.
    held = makeRef<Text>("next");
    EXPECT_FALSE(watched);
    held.reset();
    EXPECT_EQ(Object::liveCount(), before);
}

TEST(Dictionary, KeepsTheOrderOfSettingAndSurvivesSettingFromItself) {
    const auto dictionary = makeRef<Dictionary>();
    for (const char* key : {"b", "a", "c"})
        dictionary->setText(key, key);
    // Key and value both belong to the entry being replaced, so they must outlive its removal.
    // Setting a key again moves it to the end, b a c to a c b, and setting null removes a key,
    // which leaves c b.
    dictionary->set(dictionary->keys()[0], dictionary->at("b"));
    dictionary->set("a", nullptr);
    EXPECT_THAT(dictionary->keys(), ElementsAre("c", "b"));
    EXPECT_EQ(dictionary->text("b"), "b");
    EXPECT_EQ(dictionary->get<Array>("b"), nullptr);
}

TEST(Text, ParsesTheLeadingNumber) {
    // The two parsers stop at different places: for "1e3" the int ends before the e and gives 1,
    // while the float gives 1000. An int too large is held at INT32_MAX, but a float out of range
    // gives 0, as does text without a leading number.
    const std::tuple<const char*, int, float> cases[] = {{"12abc", 12, 12},
                                                         {" +7", 7, 7},
                                                         {"-2.75", -2, -2.75f},
                                                         {"x1", 0, 0},
                                                         {"", 0, 0},
                                                         {"nan", 0, 0},
                                                         {"+-3", 0, 0},
                                                         {"1e3", 1, 1000},
                                                         {"1e999", 1, 0},
                                                         {"9999999999", INT32_MAX, 9999999999.f}};
    for (const auto& [text, integer, real] : cases) {
        EXPECT_EQ(parseInt(text), integer) << text;
        EXPECT_EQ(parseFloat(text), real) << text;
    }
    EXPECT_EQ(Text("a\\nb\\n").unescaped(), "a\nb\n");
}

TEST(Json, TurnsEveryScalarIntoText) {
    const auto tree = parseJson(R"(/* notes */ [2.0, 2.5, 1e-7, -1e-7, 3e9, 3000000000, -5, true, false, null, "雪",
                                               9007199254740993, -9007199254740993, 12345678901234567891])");
    std::vector<std::string> texts;
    for (const Text* text : dynamic_cast<Array&>(*tree).all<Text>())
        texts.push_back(text->str());
    // Whole numbers are written without a fraction and others with six decimals, and a number that
    // rounds to zero becomes a plain 0 without sign. Integers beyond 2^53 lose digits as a double
    // would, so ...993 ends in ...992. True is 1, and false and null are 0.
    EXPECT_THAT(texts, ElementsAre("2", "2.500000", "0", "0", "3000000000", "3000000000", "-5", "1", "0", "0", "雪",
                                   "9007199254740992", "-9007199254740992", "12345678901234567168"));
    // Keys from JSON come out sorted, not in the order of the text.
    EXPECT_THAT(dynamic_cast<Dictionary&>(*parseJson(R"({"b": 1, "a": 2})")).keys(), ElementsAre("a", "b"));
}

TEST(Json, ReadsTheFirstValueAndLetsWhatFollowsBe) {
    // The last text gives its length of 10, eight characters and two zero bytes, because a view
    // made from the literal alone would end at the first zero.
    const std::string_view texts[] = {
        R"({"a": 1} {"a": 2})",
        R"({"a": 1}})",
        "{\"a\": 1}\n<p>debug</p>",
        "// notes\n{\"a\": 1} /* left open",
        std::string_view("{\"a\": 1}\0\0", 10),
    };
    for (const std::string_view text : texts) {
        const Ref<Object> tree = parseJson(text);
        // A refused text has no tree, and "nothing" then makes the comparison fail instead of
        // reading through null.
        const auto* dictionary = dynamic_cast<const Dictionary*>(tree.get());
        EXPECT_EQ(dictionary ? dictionary->text("a") : "nothing", "1") << text;
    }
}

TEST(Json, RefusesWhatIsMalformedOrTooDeep) {
    // The last text opens 100,000 arrays, which would exhaust the stack of a parser that calls
    // itself for each level without a limit.
    for (const std::string& text : {std::string(), std::string(" // only a note"), std::string("{\"a\":"),
                                    std::string("x {}"), std::string(100'000, '[')})
        EXPECT_FALSE(parseJson(text)) << text.substr(0, 20);
}

TEST(NotificationCenter, SkipsObserversThatLeftOrDied) {
    auto& center = NotificationCenter::instance();
    auto first = makeRef<Object>(), second = makeRef<Object>(), third = makeRef<Object>();
    std::string heard;
    // Removes the second observer while the first post is still going round, so that one must be
    // skipped in the same round: "13". Nobody listens for horn.
    center.addObserver(first, "bell", [&](Object*) {
        heard += '1';
        center.removeObserver(second, "bell");
    });
    center.addObserver(second, "bell", [&](Object*) { heard += '2'; });
    center.addObserver(third, "bell", [&](Object*) { heard += '3'; });
    center.post("bell");
    center.post("horn");
    // The third dies without having been removed, so the last post reaches only the first and adds
    // a single 1.
    third.reset();
    center.post("bell");
    EXPECT_EQ(heard, "131");
}

TEST(Diagnostics, LogsAMissAndAnAssertionOnceAndLetsTheAssertionPass) {
    diagnostics::clear();
    std::vector<std::string> lines;
    // The sink keeps a reference to the local lines, so it has to be taken out again before the
    // test returns.
    setLogSink([&](LogLevel, std::string_view, std::string_view line) { lines.emplace_back(line); });
    diagnostics::reportMissing(Missing::Picture, "a.png");
    diagnostics::reportMissing(Missing::Picture, "a.png");
    // The failure is returned both times but logged once, with the file and line it came from.
    for (int frame = 0; frame < 2; ++frame)
        EXPECT_FALSE(verify(false, "Out of turnips"));
    setLogSink({});
    EXPECT_THAT(lines, ElementsAre("picture a.png", testing::ContainsRegex("Out of turnips .*CoreTest.cpp:[0-9]+")));
    EXPECT_THAT(diagnostics::misses(), ElementsAre("picture a.png"));
    EXPECT_EQ(diagnostics::failedAssertions().size(), 1u);
    diagnostics::clear();
}

TEST(Random, LooksDoNotDisturbASeededGame) {
    random::seed(7);
    // The draw after the same seed must be equal with or without the cosmetic draws between, so
    // these cannot come from the seeded sequence.
    const auto expected = random::next();
    random::seed(7);
    for (int i = 0; i < 1000; ++i)
        ASSERT_LE(std::abs(random::cosmetic()), 1);
    EXPECT_EQ(random::next(), expected);
}
