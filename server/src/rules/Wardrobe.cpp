/*
 * Answers what characters, skins and levels a player has from flat save keys, with the
 * configuration supplying the defaults and locks. Ownership and locks are separate questions:
 * adding something here does not check its lock, so callers must ask first.
 */
#include "rules/Wardrobe.h"

#include <fmt/format.h>

namespace server {

namespace {

std::string characterKey(int character) {
    return fmt::format("b.character{}.isAvailable", character);
}

std::string skinKey(int character, int skin) {
    return fmt::format("b.character{}.skin{}.isAvailable", character, skin);
}

std::string levelKey(int character) {
    return fmt::format("i.character{}.level", character);
}

} // namespace

bool Wardrobe::owns(int character) const {
    // Character 0 is owned even when the save says nothing about it.
    return m_save.number(characterKey(character), character == 0) != 0;
}

bool Wardrobe::ownsSkin(int character, int skin) const {
    // The default skin comes with its character, but no skin counts as owned without the
    // character.
    return owns(character) &&
           m_save.number(skinKey(character, skin), skin == m_characters[character]["defaultSkinIndex"].asInt()) != 0;
}

int Wardrobe::level(int character) const {
    return m_save.integer(levelKey(character), 1);
}

bool Wardrobe::isLocked(int character) const {
    const int neededLevel = m_characters[character]["lock"]["hasCharacterOfLevel"].asInt();
    for (int other = 0; other < playableCount(); ++other) {
        // One character at the level is enough. Unowned ones count as level 1, so a needed level
        // of 1, or none configured, locks nothing.
        if (level(other) >= neededLevel)
            return false;
    }
    return true;
}

bool Wardrobe::isSkinLocked(int character, int skin) const {
    const Json::Value& entry = m_characters[character]["skin"][skin];
    const int baseSkin = entry.get("baseSkin", -1).asInt();
    // A skin with an invitation count stays locked here whatever the level. Absent limits read as
    // 0 and lock nothing.
    return entry["lock"]["invite"].asInt() > 0 || entry["lock"]["level"].asInt() > level(character) ||
           (baseSkin >= 0 && !ownsSkin(character, baseSkin));
}

void Wardrobe::add(int character) {
    m_save.setNumber(characterKey(character), 1);
}

void Wardrobe::addSkin(int character, int skin) {
    m_save.setNumber(skinKey(character, skin), 1);
}

void Wardrobe::setLevel(int character, int level) {
    m_save.setNumber(levelKey(character), level);
}

} // namespace server
