/*
 * Cuts UTF-8 text by characters rather than bytes, to a fixed length for names and by repeated
 * trial for boxes.
 */
#include "Layer/Common/OutsideText.h"

#include <algorithm>

namespace {

constexpr int kMostNameCharacters = 24;
constexpr int kMostBoxedCharacters = 200;

std::string shortened(std::string_view text, int mostCharacters) {
    std::string result;
    for (const char byte : text) {
        // Continuation bytes have the form 10xxxxxx and are not counted, so a cut falls between
        // characters.
        const bool startsCharacter = (byte & 0xC0) != 0x80;
        // With a limit of 24 the 25th character triggers the cut; a text of exactly 24 stays
        // whole.
        if (startsCharacter && mostCharacters-- == 0)
            return result + "…";
        result += byte;
    }
    return result;
}

} // namespace

std::string shortName(std::string_view name) {
    std::string line = shortened(name, kMostNameCharacters);
    // Bytes are compared as unsigned, or those of multi-byte characters could be negative and turn
    // into spaces.
    std::ranges::replace_if(
        line, [](unsigned char byte) { return byte < ' '; }, ' ');
    return line;
}

void setBoxedText(engine::Label* label, std::string_view text) {
    int characters = kMostBoxedCharacters;
    label->setString(shortened(text, characters));
    while (label->isOverflowing() && characters > 0) {
        // Tries 200, 180, 162 and so on; integer division takes 1 to 0, which ends the loop.
        characters = characters * 9 / 10;
        label->setString(shortened(text, characters));
    }
}
