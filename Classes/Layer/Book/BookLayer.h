#pragma once

#include "Layer/Common/ModalScreen.h"

/// What the vehicle book and the monster book share: a grid of small pictures on the left page, and on the right a
/// card that flips to the one that was touched. A book only shows; it sends nothing and changes nothing.
class BookLayer : public ModalScreen {
public:
    enum class Tag { Close = 1, Entry, Grid, ScrollBar, Card };

    /// There is no request to wait for.
    bool isBusy() const override { return false; }

    /// Shows an entry's card at once, and marks the entry in the grid.
    void changeCard(int entry);

protected:
    /// `noun` is the word in the book's keys: "monster" gives "monster.image" and "monsters.monsterPerRow".
    bool initBook(std::string_view name, std::string_view noun);
    /// Lists the entries in a grid that has room for `places` of them.
    void addGrid(const std::vector<int>& entries, int places);

    /// An entry that is not found yet is greyed, though its card can be seen.
    virtual bool isFound(int /*entry*/) const { return true; }

private:
    Input onButton(int tag, engine::MenuItem* item) override;
    std::string pictureOf(int entry, bool isSelected) const;

    std::string m_noun;
    std::vector<engine::MenuItem*> m_buttons;
};
