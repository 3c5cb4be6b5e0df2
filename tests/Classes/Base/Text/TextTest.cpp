/*
 * Checks the text helpers without a running game: two scramblers, percent encoding and printf-like
 * formatting. Scrambled text has to survive a round trip and also match fixed results, because a
 * round trip alone would still pass if encoder and decoder changed together.
 */
#include "Base/Text/Encoders.h"
#include "Base/Text/Format.h"
#include "Base/Text/Scrambler.h"
#include "engine/core/Diagnostics.h"
#include "support/Trees.h"

namespace {

TEST(ScramblerTest, EveryByteAndLengthComesBack) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    for (std::size_t length = 0; length <= all.size(); ++length) {
        const std::string text = all.substr(0, length);
        EXPECT_EQ(ov::decodeString(ov::encodeString(text, false), false), text);
        EXPECT_EQ(ov::decodeString(ov::encodeString(text, true), true), text);
        // Up to length 128 the text holds only the bytes 0 to 127. Higher bytes may be folded by
        // encodeString2, so they need not come back.
        if (length <= 128) {
            EXPECT_EQ(ov::decodeString2(ov::encodeString2(text)), text);
        }
    }
}

TEST(ScramblerTest, TheStoredFormStaysAsItIs) {
    EXPECT_EQ(ov::encodeString("s.pay\n", false), "l!o^v\n");
    // One filler goes in after every five characters that have more text behind them: none for 5,
    // one for 6 and two for 11.
    for (const auto& [length, withFillers] : {std::pair{5u, 5u}, {6u, 7u}, {11u, 13u}})
        EXPECT_EQ(ov::encodeString(std::string(length, 'a'), true).size(), withFillers);
}

TEST(ScramblerTest, ShortTextsAreNotReadPastTheirEnd) {
    // Four bytes are overhead, so texts up to that length decode to nothing. The last one is
    // longer but ends inside a three-byte UTF-8 character.
    for (const char* text : {"", "a", "abcd", "\xe7", "abc\xe7\x8e"})
        EXPECT_EQ(ov::decodeString2(text), "");
    EXPECT_EQ(ov::decodeString2(ov::encodeString2("") + "x").size(), 1u);
    EXPECT_EQ(ov::encodeString2("王").size(), 5u) << "three high bytes fold into one";
}

TEST(ScramblerTest, UnscramblesWholeTrees) {
    auto* list = engine::Array::create();
    list->add(engine::Text::create(ov::encodeString2("x")));
    list->add(engine::Array::create());
    auto* tree = engine::Dictionary::create();
    tree->set(ov::encodeString2("k"), list);
    tree->setText(ov::encodeString2("a"), ov::encodeString2("y"));
    EXPECT_EQ(ov::objectToJsonString(ov::decodeDictionary2(tree)), R"({"k":["x",[]],"a":"y"})");
    EXPECT_EQ(ov::decodeDictionary2(nullptr), nullptr);
}

TEST(EncodersTest, PercentEncodesAllButUnreservedBytes) {
    EXPECT_EQ(ov::urlencode("a Z9-_.~/\n王"), "a%20Z9-_.~%2F%0A%E7%8E%8B");
}

TEST(FormatTextTest, FillsWhatFitsAndSurvivesWhatDoesNot) {
    enum class Rank { Third = 3 };
    // The enum prints as its number, and an argument too many is ignored.
    EXPECT_EQ(ov::formatText("%s: %02d%% %.1f", std::string("Pippa"), Rank::Third, 2.5f, "spare"), "Pippa: 03% 2.5");
    EXPECT_EQ(ov::formatText("%2$s %1$d", 1, "first"), "first 1");
    EXPECT_EQ(ov::formatText("%003d%%1000*", 7), "007%1000*");
    EXPECT_TRUE(engine::diagnostics::failedAssertions().empty());

    // A format that can't be filled comes back unchanged and records one failed assertion, hence 5
    // at the end.
    for (const char* wrong : {"%s %s %s", "%d", "%n", "100%", "%-999999999s"})
        EXPECT_EQ(ov::formatText(wrong, "text"), wrong);
    EXPECT_EQ(engine::diagnostics::failedAssertions().size(), 5u);
}

} // namespace
