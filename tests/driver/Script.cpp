/*
 * Turns a script into steps line by line, keeping each line's number so that failures can point
 * back to it.
 */
#include "driver/Script.h"

#include <iomanip>
#include <sstream>

namespace driver {

std::vector<Step> readScript(std::istream& text) {
    std::vector<Step> steps;
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        std::istringstream rest(line);
        std::vector<std::string> words;
        // The # is looked for only where a word begins, so a#b and "#1" stay words.
        for (std::string word; (rest >> std::ws).peek() != '#' && rest >> std::quoted(word);)
            words.push_back(word);
        if (!words.empty())
            steps.push_back({number, words.front(), {words.begin() + 1, words.end()}});
    }
    return steps;
}

} // namespace driver
