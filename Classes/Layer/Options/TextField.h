#pragma once

#include "engine/ui/EditBox.h"
#include "engine/ui/NineSlice.h"

/// An edit box in the game's style, placed by the middle of its left edge.
inline engine::EditBox* createTextField(engine::Size size, std::string_view picture, int maxCharacters) {
    auto* field = engine::EditBox::create(size, engine::NineSlice::create(picture));
    field->setAnchorPoint({0, 0.5f});
    field->setTextColor({37, 122, 191});
    field->setMaxLength(maxCharacters);
    return field;
}
