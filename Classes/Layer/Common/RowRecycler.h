#pragma once

#include "Layer/Common/RowEntry.h"

/// A long list keeps only a small pool of entries. They cover one unbroken run of rows, which slides with the view:
/// the entry that falls off one end is bound to the row beyond the other. One row, the player's own, may have an entry
/// outside the pool that it never gives up.
class RowRecycler {
public:
    static constexpr int kNoRow = -1;

    using Build = std::function<RowEntry*(int row)>;
    using Rebind = std::function<void(RowEntry& entry, int row)>;

    /// Builds the entries of the first `poolLimit` rows and of the own row.
    RowRecycler(int rowCount, int poolLimit, int ownRow, const Build& build, Rebind rebind);

    /// Slides the pool, a row at a time, until it covers the rows; either may lie outside the list.
    void cover(int first, int last);

    /// Null for a row that has none at present.
    RowEntry* entryOf(int row) const { return row >= 0 && row < rowCount() ? m_entries[row].get() : nullptr; }
    int boundFirst() const { return m_boundFirst; }
    int boundLast() const { return m_boundLast; }

private:
    int rowCount() const { return static_cast<int>(m_entries.size()); }
    bool slide(int& head, int& tail, int step);

    std::vector<engine::Ref<RowEntry>> m_entries; ///< By row.
    int m_ownRow;
    Rebind m_rebind;
    int m_boundFirst = 0;
    int m_boundLast;
};
