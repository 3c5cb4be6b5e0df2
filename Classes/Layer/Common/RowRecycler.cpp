#include "Layer/Common/RowRecycler.h"

RowRecycler::RowRecycler(int rowCount, int poolLimit, int ownRow, const Build& build, Rebind rebind)
    : m_entries(rowCount), m_ownRow(ownRow), m_rebind(std::move(rebind)),
      m_boundLast(std::max(std::min(rowCount, poolLimit) - 1, 0)) {
    for (int row = 0; row < rowCount; ++row)
        if (row < poolLimit || row == ownRow)
            m_entries[row] = build(row);
}

void RowRecycler::cover(int first, int last) {
    std::vector<int> reached;
    while (m_boundFirst > std::max(first, 0) && slide(m_boundFirst, m_boundLast, -1))
        reached.push_back(m_boundFirst);
    while (m_boundLast < std::min(last, rowCount() - 1) && slide(m_boundLast, m_boundFirst, +1))
        reached.push_back(m_boundLast);

    // Rows that a jump only passed are not filled, or each would start the download of its photo.
    for (const int row : reached)
        if (RowEntry* entry = m_entries[row])
            m_rebind(*entry, row);
}

/// Moves the entry at the tail of the run to the row beyond its head, stepping over the own row at either end. False
/// when only the own row was left beyond the head.
bool RowRecycler::slide(int& head, int& tail, int step) {
    if (tail == m_ownRow)
        tail += step;
    head += step;
    if (head == m_ownRow) {
        if (head + step < 0 || head + step >= rowCount())
            return false;
        head += step;
    }
    m_entries[head].swap(m_entries[tail]);
    tail += step;
    return true;
}
