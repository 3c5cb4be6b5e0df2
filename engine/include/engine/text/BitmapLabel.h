#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Alignment.h"

#include <string>

namespace engine {

/// Text set from the ready-drawn letters of a ".fnt" font, anchored at its centre. Changing the text is cheap, which
/// suits counters. A font works at whatever size its picture has; a missing font or letter is reported and left out.
class BitmapLabel : public Node {
public:
    static BitmapLabel* create(std::string_view text, std::string_view fontFile, HAlign alignment = HAlign::Left);

    const std::string& getString() const;
    void setString(std::string_view text);

    void setFont(std::string_view fontFile);
};

} // namespace engine
