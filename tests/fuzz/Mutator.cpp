/*
 * Edits a text input at random places: by value, by line or by byte. Each choice is drawn from the
 * mutator's one generator, so the same seed and calls on the same inputs repeat the same changes,
 * while an added or moved draw alters those after it. An input without a value to change gets its
 * bytes damaged instead.
 */
#include "fuzz/Mutator.h"

#include <vector>

namespace fuzz {
namespace {

// clang-format off
constexpr const char* kAwkwardValues[] = {
    "0", "1", "2", "3", "-1", "-2", "7", "9", "10", "99", "100", "101", "255", "9999", "65536", "999999999",
    "2147483646", "2147483647", "2147483648", "-2147483647", "-2147483648", "4294967295", "9223372036854775807",
    "-9223372036854775808", "99999999999999999999", "0.5", "1e38", "-1e38", "1e308", "null", "true", "[]", "{}", "[0]",
    "[{}]", "\"\"", "\"nan\"", "\"%s%n\"", "\"%999999999d\"", "\"../x\"", "\"\\u0000\"", "\"\xf0\x9f\"", "%00", "%ff"};
// clang-format on

/// The start of a line, picked by any place in it.
std::size_t lineStart(const std::string& text, std::size_t place) {
    // The search begins before `place`, so a place on a line break counts to the line which that
    // break ends. With no earlier break, npos + 1 wraps to 0.
    return place == 0 ? 0 : text.rfind('\n', place - 1) + 1;
}

} // namespace

void Mutator::changeValue(std::string& input) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; (at = input.find_first_of(":=", at)) != std::string::npos;)
        starts.push_back(++at);
    // Must come before the draw below, as below(0) would divide by zero.
    if (starts.empty())
        return damageBytes(input);
    const std::size_t start = starts[below(starts.size())];
    // In "a=5&b=6" the starts are 2 and 6. Picking 2 gives the end 3, and so perhaps "a=-1&b=6".
    // With no end mark, npos makes the value reach to the end of the input.
    const std::size_t end = input.find_first_of(",}]&;\t\n", start);
    input.replace(start, end - start, kAwkwardValues[below(std::size(kAwkwardValues))]);
}

void Mutator::addLine(std::string& input, const std::string& donor) {
    const std::size_t start = lineStart(donor, below(donor.size() + 1));
    // A copy, taken before the insertion, because the donor may be the input that is about to
    // change.
    const std::string line = donor.substr(start, donor.find('\n', start) - start) + '\n';
    input.insert(lineStart(input, below(input.size() + 1)), line);
}

void Mutator::damageBytes(std::string& input) {
    constexpr std::size_t kLongestStretch = 16;
    const std::size_t place = below(input.size() + 1);
    const std::size_t length = 1 + below(kLongestStretch);
    switch (below(5)) {
    // `place` is at most the size, so this cuts and never pads.
    case 0: input.resize(place); break;
    case 1: input.erase(place, length); break;
    case 2: input.insert(place, input.substr(below(input.size() + 1), length)); break;
    default: input.replace(place, 1, 1, static_cast<char>(below(256)));
    }
}

} // namespace fuzz
