#pragma once

#include "engine/text/Label.h"

// For texts that other people wrote, which may be of any length and hold any character.

/// A name to go into a sentence: on one line, and cut off with an ellipsis if it is very long.
std::string shortName(std::string_view name);

/// Shows as much of the text as fits into the label's box.
void setBoxedText(engine::Label* label, std::string_view text);
