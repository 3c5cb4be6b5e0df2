#pragma once

#include "engine/core/Object.h"

/// Says which skin a card or a button of the wardrobe stands for.
class SkinInfo : public engine::Object {
public:
    /// A skin that the server knows and this version of the game does not.
    static constexpr int kPlaceholder = -1;

    SkinInfo(int character, int skin) : character(character), skin(skin) {}
    static SkinInfo* create(int character, int skin) { return engine::create<SkinInfo>(character, skin); }

    const int character;
    const int skin;
};
