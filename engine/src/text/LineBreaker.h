#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace engine::text {

/// The characters [begin, end) of a text, shown as one line.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

/// Cuts a text into lines: at each newline and, when `maxWidth` is positive, wherever a line would outgrow it.
/// Lines wrap at spaces, after hyphens and between Chinese characters; a word wider than a whole line is split.
/// `advances` holds the width of each character. There is always at least one line.
std::vector<Line> breakLines(std::u32string_view characters, std::span<const float> advances, float maxWidth);

} // namespace engine::text
