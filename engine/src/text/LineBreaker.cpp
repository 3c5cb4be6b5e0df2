/*
 * Splits text into lines by adding up character widths. findLineEnd decides where a line stops,
 * and breakLines trims it, measures it and finds the next start. There must be an advance for each
 * character.
 */
#include "text/LineBreaker.h"

#include <numeric>

namespace engine::text {
namespace {

constexpr std::u32string_view kNeverFirst = U",.!?:;)]%，。、！？：；）】》」』…";
constexpr std::u32string_view kNeverLast = U"([（【《「『";
/// Lets a text wrap into a box of exactly its own measured width, whatever the rounding.
constexpr float kWidthTolerance = 0.01f;

bool isIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0xFF00 && character <= 0xFFEF) || (character >= 0x20000 && character <= 0x3FFFF);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // The prohibitions come first and override every permission below. Refusing a break before a
    // space puts the break after the last space of a run.
    if (after == U' ' || kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
        return false;
    // A hyphen before a digit may be a minus sign, so "-5" stays together.
    const bool hyphenated = before == U'-' && (after < U'0' || after > U'9');
    return before == U' ' || hyphenated || isIdeographic(before) || isIdeographic(after);
}

/// Where the line that starts at `begin` ends.
std::size_t findLineEnd(std::u32string_view characters, std::span<const float> advances, std::size_t begin,
                        float maxWidth) {
    std::size_t lastBreak = begin;
    float width = 0;
    for (std::size_t i = begin; i < characters.size(); ++i) {
        if (characters[i] == U'\n')
            return i;
        width += advances[i];
        // The first character is always accepted, however wide, so every line makes progress.
        if (i == begin || maxWidth <= 0)
            continue;
        if (mayBreakBetween(characters[i - 1], characters[i]))
            lastBreak = i;
        // Spaces may hang over the edge. With advances of 10 and a limit of 35, "ab cd" overflows
        // at "c" and breaks at 3, while "abcde" has no break and is split at 3.
        if (characters[i] != U' ' && width > maxWidth + kWidthTolerance)
            return lastBreak > begin ? lastBreak : i;
    }
    return characters.size();
}

} // namespace

std::vector<Line> breakLines(std::u32string_view characters, std::span<const float> advances, float maxWidth) {
    std::vector<Line> lines;
    // The inclusive bound gives an empty text one line, and a text ending in a newline an empty
    // last line.
    for (std::size_t begin = 0; begin <= characters.size();) {
        std::size_t end = findLineEnd(characters, advances, begin, maxWidth);
        const bool wrapped = end < characters.size() && characters[end] != U'\n';
        // A newline is skipped, but a wrapped line's next character is kept. This is computed
        // before trimming moves the end.
        const std::size_t next = wrapped ? end : end + 1;
        // In a box, trailing spaces would push centred and right-aligned lines off their place.
        while (maxWidth > 0 && end > begin && characters[end - 1] == U' ')
            --end;
        lines.push_back({begin, end, std::accumulate(advances.begin() + begin, advances.begin() + end, 0.f)});
        begin = next;
    }
    return lines;
}

} // namespace engine::text
