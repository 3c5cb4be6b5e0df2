/*
 * Answers which characters and skins the player has, and which of them are in use. Availability
 * and levels come from m_store, the player's own choices from the device settings, and defaults
 * and lock conditions from the configuration. Choices of character, skin and difficulty are
 * checked again when read, because the device may remember something that m_store no longer
 * allows. Guests get fixed answers for level and choices, and their changes to these are dropped.
 */
#include "DataManager/UserData/Roster.h"

#include "Base/Config/OVConfig.h"
#include "DataManager/UserData/DeviceSettings.h"
#include "DataManager/UserData/RangeCheck.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// These three are keys of the device settings, although their prefixes look like those of the
// server's keys.
constexpr std::string_view kCharacterIndexKey = "i.characterIndex";
constexpr std::string_view kSelectedMapKey = "i.lastMapSel";
constexpr std::string_view kPrinceNameKey = "s.princename";

using ov::config;

// The type letter is part of the key: 'i', 2 and "level" give "i.character2.level", so reader and
// writer must pass the same one.
std::string characterKey(char type, int character, std::string_view field) {
    return fmt::format("{}.character{}.{}", type, character, field);
}

std::string skinKey(int character, int skin, std::string_view field) {
    return fmt::format("b.character{}.skin{}.{}", character, skin, field);
}

std::string latestSkinKey(int character) {
    return fmt::format("character{}.latestMaxSkinIndex", character);
}

int defaultSkin(int character) {
    return config().int0ForKey("character[%d].defaultSkinIndex", character);
}

bool isGated(DifficultyMode mode) {
    return mode == DifficultyMode::Hard || mode == DifficultyMode::Hell;
}

} // namespace

int Roster::getCharacterIndex() const {
    if (isGuest())
        return 0;
    const int character = deviceStore().getIntegerForKey(kCharacterIndexKey, 0);
    if (getIsCharacterAvailable(character))
        return character;
    // The reset is stored, so the old choice does not return when the character becomes available
    // again. An empty m_store has only character 0, so reading the index before the entries are
    // set loses any other choice.
    deviceStore().setIntegerForKey(kCharacterIndexKey, 0);
    return 0;
}

void Roster::setCharacterIndex(int character) {
    if (!isGuest())
        deviceStore().setIntegerForKey(kCharacterIndexKey, character);
}

int Roster::teamIndex() const {
    return config().intForKey("character[%d].teamIndex", getCharacterIndex());
}

bool Roster::getIsCharacterAvailable(int character) const {
    // Without an entry only character 0 is available, which gives getCharacterIndex something to
    // fall back on.
    return m_store.getBoolForKey(characterKey('b', character, "isAvailable"), character == 0);
}

void Roster::setIsCharacterAvailable(int character, bool isAvailable) {
    m_store.setBoolForKey(characterKey('b', character, "isAvailable"), isAvailable);
}

// Not locked does not mean available: it can also mean that the level condition is met or that
// there is none.
bool Roster::getIsCharacterLocked(int character) const {
    const int neededLevel = config().intForKey("character[%d].lock.hasCharacterOfLevel", character);
    if (getIsCharacterAvailable(character) || neededLevel <= 0)
        return false;
    for (int other = 0; other < config().countForKey("character"); ++other)
        if (level(other) >= neededLevel)
            return false;
    return true;
}

int Roster::level(int character) const {
    return isGuest() ? kGuestLevel : m_store.getIntegerForKey(characterKey('i', character, "level"), 1);
}

void Roster::setLevel(int character, int level) {
    if (isGuest())
        return;
    verifyAtLeast(1, level, "level");
    m_store.setIntegerForKey(characterKey('i', character, "level"), level);
}

int Roster::getSkinIndex(int character) const {
    const int fallback = defaultSkin(character);
    if (isGuest())
        return fallback;
    const int skin = deviceStore().getIntegerForKey(characterKey('i', character, "skinIndex"), fallback);
    // Unlike getCharacterIndex, this leaves the stored choice alone, so the skin comes back once
    // it is available again.
    return getIsSkinAvailable(character, skin) ? skin : fallback;
}

void Roster::setSkinIndex(int character, int skin) {
    if (isGuest())
        return;
    verifyAtLeast(0, skin, "skin");
    deviceStore().setIntegerForKey(characterKey('i', character, "skinIndex"), skin);
}

bool Roster::getIsSkinAvailable(int character, int skin) const {
    // No skin is available without its character, and the default skin comes with it unless an
    // entry says otherwise.
    return getIsCharacterAvailable(character) &&
           m_store.getBoolForKey(skinKey(character, skin, "isAvailable"), skin == defaultSkin(character));
}

void Roster::setIsSkinAvailable(int character, int skin, bool isAvailable) {
    m_store.setBoolForKey(skinKey(character, skin, "isAvailable"), isAvailable);
}

bool Roster::getIsSkinLocked(int character, int skin) const {
    if (getIsSkinAvailable(character, skin))
        return false;
    const int baseSkin = config().intForKey("character[%d].skin[%d].baseSkin", character, skin);
    // Any one condition locks the skin. A lock level of 10 holds at level 9 and lifts at 10, but
    // an invite lock ends only when the skin is made available. A negative base skin means that
    // none is needed.
    return config().intForKey("character[%d].skin[%d].lock.invite", character, skin) > 0 ||
           config().intForKey("character[%d].skin[%d].lock.level", character, skin) > level(character) ||
           (baseSkin >= 0 && !getIsSkinAvailable(character, baseSkin));
}

bool Roster::getIsSkinInvisible(int character, int skin) const {
    // The stored flag counts only while the skin is unavailable, so a skin the player has is never
    // hidden.
    return !getIsSkinAvailable(character, skin) && m_store.getBoolForKey(skinKey(character, skin, "isInvisible"));
}

void Roster::setIsSkinInvisible(int character, int skin, bool isInvisible) {
    m_store.setBoolForKey(skinKey(character, skin, "isInvisible"), isInvisible);
}

int Roster::getLatestMaxSkinIndex(int character) const {
    // With four skins configured the last index is 3, so a stored 2 gives 3 and a stored 5 stays
    // 5.
    return std::max(m_store.getIntegerForKey(latestSkinKey(character)),
                    config().countForKey("character[%d].skin", character) - 1);
}

void Roster::setLatestMaxSkinIndex(int character, int skin) {
    m_store.setIntegerForKey(latestSkinKey(character), skin);
}

DifficultyMode Roster::hardestAllowedMode() const {
    // A level that meets both limits must give Hell, so Hell is tested first.
    if (level() >= kHellModeLevel)
        return DifficultyMode::Hell;
    return level() >= kHardModeLevel ? DifficultyMode::Hard : DifficultyMode::Normal;
}

DifficultyMode Roster::getDifficultyMode() const {
    if (isGuest())
        return DifficultyMode::Normal;
    const DifficultyMode mode{
        deviceStore().getIntegerForKey(characterKey('i', getCharacterIndex(), "difficultyMode"), 0)};
    // Only the answer is lowered: a stored Hell reads as Hard while Hard is the limit, and as Hell
    // again once the level allows it. This needs the enumerators to rise with difficulty.
    return isGated(mode) ? std::min(mode, hardestAllowedMode()) : mode;
}

void Roster::setDifficultyMode(DifficultyMode mode) {
    // A mode that is too hard is ignored, not lowered, so the earlier choice stays.
    if (isGuest() || (isGated(mode) && mode > hardestAllowedMode()))
        return;
    deviceStore().setIntegerForKey(characterKey('i', getCharacterIndex(), "difficultyMode"), static_cast<int>(mode));
}

int Roster::getSelectedMapIndex() const {
    // One selection serves all characters, unlike the difficulty mode, which is stored for each.
    return isGuest() ? 0 : deviceStore().getIntegerForKey(kSelectedMapKey, 0);
}

void Roster::setSelectedMapIndex(int map) {
    if (!isGuest())
        deviceStore().setIntegerForKey(kSelectedMapKey, map);
}

std::string Roster::getPrinceName() const {
    const std::string fallback = config().stdStringForKey("lang.UserData.getPrinceName.default");
    return isGuest() ? fallback : deviceStore().getStringForKey(kPrinceNameKey, fallback);
}

void Roster::setPrinceName(std::string_view name) {
    if (!isGuest())
        deviceStore().setStringForKey(kPrinceNameKey, name);
}
