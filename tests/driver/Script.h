#pragma once

#include <istream>
#include <string>
#include <vector>

namespace driver {

/// One line of a journey: a command and its arguments.
struct Step {
    int line = 0;
    std::string command;
    std::vector<std::string> arguments;
};

/// Reads a journey. Words are split at blanks, double quotes keep words together (\" and \\ stand for themselves) and
/// a word that begins with # starts a comment.
std::vector<Step> readScript(std::istream& text);

} // namespace driver
