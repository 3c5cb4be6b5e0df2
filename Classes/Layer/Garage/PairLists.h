#pragma once

#include "Layer/Common/ScrollList.h"
#include "Layer/Garage/OwnedVehicle.h"

#include <array>

/// Two lists of the same vehicles, side by side, from each of which the player picks one. A vehicle that is picked on
/// one side cannot be picked on the other, and the parents of a running breeding on neither.
class PairLists {
public:
    enum class Side { Left, Right };

    /// Fills the two lists, which are on the page. `prefix` is the tab's key, for the pictures that differ by tab.
    PairLists(const Layout& page, std::string_view prefix, std::vector<OwnedVehicle> vehicles, ScrollList& left,
              ScrollList& right);

    std::optional<OwnedVehicle> getPick(Side side) const { return columnOf(side).pick; }
    /// Nothing releases the side's pick.
    void pick(Side side, std::optional<OwnedVehicle> vehicle);

    /// Shows two parents in place of the picks, and takes no more input.
    void lock(OwnedVehicle leftParent, OwnedVehicle rightParent);

private:
    struct Column {
        ScrollList* list = nullptr;
        std::vector<engine::MenuItem*> elements; ///< By row.
        std::optional<OwnedVehicle> pick;
        engine::Node* parentPicture = nullptr;
    };

    Column& columnOf(Side side) { return m_columns[static_cast<std::size_t>(side)]; }
    const Column& columnOf(Side side) const { return m_columns[static_cast<std::size_t>(side)]; }

    void fill(Side side, ScrollList& list);
    void describe(const Layout& element, OwnedVehicle vehicle) const;
    void updateElements();
    void showParent(Side side, std::optional<OwnedVehicle> vehicle);
    std::string elementPicture(std::string_view name) const;

    Layout m_page;
    std::string m_prefix;
    std::vector<OwnedVehicle> m_vehicles;
    std::array<Column, 2> m_columns;
};
