/*
 * Runs tables of text through the line breaker and the UTF-8 functions. Lines are written one
 * after another, each closed by a bar, so that empty lines and kept spaces show up in the
 * comparison.
 */
#include "text/LineBreaker.h"
#include "text/Utf8.h"

#include <gmock/gmock.h>

using namespace engine::text;

namespace {

TEST(LineBreakerTest, BreaksWhereAReaderWould) {
    // With every character 1 wide, the width is a count of characters. A width of 0 means no
    // limit, and a line takes at least one character even when none fits. The full stop may not
    // begin a line, so it pulls the character before it down.
    const std::tuple<std::string, float, std::string> cases[] = {
        {"", 5, "|"},
        {"no box at all ", 0, "no box at all |"},
        {"one two three", 7, "one two|three|"},
        {"one   two", 4, "one|two|"},
        {"a\n\nb\n", 5, "a||b||"},
        {"an unbreakable word", 5, "an|unbre|akabl|e|word|"},
        {"well-known", 7, "well-|known|"},
        {"lose -50", 7, "lose|-50|"},
        {"你好世界再见", 4, "你好世界|再见|"},
        {"你好世界。再见", 4, "你好世|界。再见|"},
        {"ab", 0.5f, "a|b|"},
    };
    for (const auto& [text, width, expected] : cases) {
        const std::u32string characters = decodeUtf8(text);
        std::string lines;
        for (const Line& line : breakLines(characters, std::vector(characters.size(), 1.f), width))
            lines += encodeUtf8(characters.substr(line.begin, line.end - line.begin)) + '|';
        EXPECT_EQ(lines, expected);
    }
}

TEST(Utf8Test, DecodesEveryLengthAndReplacesWhatIsMalformed) {
    EXPECT_EQ(decodeUtf8("aé中😀"), U"aé中😀");
    EXPECT_EQ(encodeUtf8(U"aé中😀"), "aé中😀");
    // A stray continuation, a cut sequence, an over-long one, a surrogate, and a character beyond the last.
    for (const std::string bad : {"\x80", "\xE4\xB8", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_EQ(decodeUtf8(bad + "x" + bad), U"\uFFFDx\uFFFD");
}

} // namespace
