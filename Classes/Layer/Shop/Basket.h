#pragma once

#include "Base/Network/Requests/ShopRequests.h"
#include "Layer/Shop/Ware.h"

#include <map>

/// Purchases that the player already sees as made, but that the server has not confirmed. They are applied to the
/// player's data at once, and can be taken back.
class Basket {
public:
    bool isEmpty() const { return m_lines.empty(); }
    /// One order holds the upgrades of one character only.
    bool accepts(Ware ware) const;

    /// Pays for one and adds it to the player's stock; an upgrade goes to the chosen character.
    void add(Ware ware, int price);
    ov::ItemOrder toOrder() const;
    /// Gives the gold back and takes the wares away, and is empty afterwards.
    void rollBack();

private:
    /// A number of the player's data that the basket has changed. A reply to another request may replace it with the
    /// server's total meanwhile; that total knows nothing of the basket, so there is nothing left to take back.
    struct Tentative {
        int confirmed = 0;
        std::optional<int> shown;

        int changed(int current, int change);
        int restored(int current) const { return current == shown ? confirmed : current; }
    };

    struct Line {
        int amount = 0;
        Tentative stock;
    };

    int amountOf(Ware ware) const;

    int m_character = 0;
    Tentative m_gold;
    std::map<Ware, Line> m_lines;
};
