#pragma once

#include "engine/text/Label.h"

namespace app::func {

/// The jump and fade of a number that pops up in a run: from `position` to `height` above it and `xOffset` beside it.
/// `onEnd`, if set, is given the node once it has faded.
void runLabelEffect(engine::Node* node, float seconds, engine::Point position, float height,
                    std::function<void(engine::Node*)> onEnd, float startScale, float endScale, float xOffset = 0);

/// Cuts off the right part of a label that is wider than `maxWidth`; returns whether it did.
bool adjustStringInLabel(engine::Label* label, float maxWidth);

/// Shows a text from outside, such as a friend's name, on one line that ends in an ellipsis where it is too wide.
void setOneLine(engine::Label* label, std::string_view text, float maxWidth);

} // namespace app::func
