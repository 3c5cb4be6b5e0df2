#pragma once

#include "storage/SaveData.h"

#include <json/value.h>

namespace server {

/// The characters a player owns, with their levels and skins.
class Wardrobe {
public:
    Wardrobe(SaveData& save, const Json::Value& characters) : m_save(save), m_characters(characters) {}

    /// The last configured character cannot be played.
    int playableCount() const { return int(m_characters.size()) - 1; }
    bool owns(int character) const;
    bool ownsSkin(int character, int skin) const;
    int level(int character) const;

    /// Whether a level, a base skin or invitations are still needed before it can be bought.
    bool isLocked(int character) const;
    bool isSkinLocked(int character, int skin) const;

    void add(int character);
    void addSkin(int character, int skin);
    void setLevel(int character, int level);

private:
    SaveData& m_save;
    const Json::Value& m_characters;
};

} // namespace server
