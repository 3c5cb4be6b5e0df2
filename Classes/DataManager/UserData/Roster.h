#pragma once

#include "DataManager/GameTypes.h"
#include "DataManager/UserData/PlayerStore.h"

/// The characters and skins that the player owns, what still locks the others, and the choices for the next run.
/// Choices are kept on the device and fall back to something valid, since another account may have made them.
/// An overload without a character means the selected one.
class Roster {
public:
    static constexpr int kGuestLevel = 5;
    static constexpr int kHardModeLevel = 20;
    static constexpr int kHellModeLevel = 30;

    explicit Roster(PlayerStore& store) : m_store(store) {}

    int getCharacterIndex() const;
    void setCharacterIndex(int character);
    int teamIndex() const;

    bool getIsCharacterAvailable(int character) const;
    void setIsCharacterAvailable(int character, bool isAvailable);
    /// Locked means not even for sale yet.
    bool getIsCharacterLocked(int character) const;

    int level(int character) const;
    int level() const { return level(getCharacterIndex()); }
    void setLevel(int character, int level);
    void setLevel(int level) { setLevel(getCharacterIndex(), level); }

    int getSkinIndex(int character) const;
    int getSkinIndex() const { return getSkinIndex(getCharacterIndex()); }
    void setSkinIndex(int character, int skin);
    void setSkinIndex(int skin) { setSkinIndex(getCharacterIndex(), skin); }

    bool getIsSkinAvailable(int character, int skin) const;
    bool getIsSkinAvailable(int skin) const { return getIsSkinAvailable(getCharacterIndex(), skin); }
    void setIsSkinAvailable(int character, int skin, bool isAvailable);
    void setIsSkinAvailable(int skin, bool isAvailable) { setIsSkinAvailable(getCharacterIndex(), skin, isAvailable); }

    bool getIsSkinLocked(int character, int skin) const;
    bool getIsSkinLocked(int skin) const { return getIsSkinLocked(getCharacterIndex(), skin); }

    /// The server hides skins that are out of season, except from their owners.
    bool getIsSkinInvisible(int character, int skin) const;
    void setIsSkinInvisible(int character, int skin, bool isInvisible);

    /// The highest skin that this build or the server knows.
    int getLatestMaxSkinIndex(int character) const;
    void setLatestMaxSkinIndex(int character, int skin);

    /// Of the selected character, and never higher than her level allows.
    DifficultyMode getDifficultyMode() const;
    void setDifficultyMode(DifficultyMode mode);

    int getSelectedMapIndex() const;
    void setSelectedMapIndex(int map);

    std::string getPrinceName() const;
    void setPrinceName(std::string_view name);

private:
    bool isGuest() const { return m_store.getIsGuestMode(); }
    DifficultyMode hardestAllowedMode() const;

    PlayerStore& m_store;
};
