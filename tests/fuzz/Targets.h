#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

/// Each target gives one reader of outside bytes an input, and ends the process when the reader breaks a promise. The
/// head of its file says what an input looks like; corpus/NAME/ holds examples.
namespace fuzz {

void archives(std::string_view input);
void forms(std::string_view input);
void keys(std::string_view input);
void replies(std::string_view input);
void settings(std::string_view input);

using Target = void (*)(std::string_view input);

/// Null, after listing the names that there are, for an unknown one.
Target findTarget(std::string_view name);

/// Aborts unless the promise was kept.
void require(bool kept, std::string_view promise, std::source_location where = std::source_location::current());

/// Removes the text up to the first separator, and the separator; gives that text.
std::string_view take(std::string_view& text, char separator);
std::string replaceAll(std::string_view text, std::string_view word, std::string_view replacement);
void writeFile(const std::string& path, std::string_view content);

} // namespace fuzz
