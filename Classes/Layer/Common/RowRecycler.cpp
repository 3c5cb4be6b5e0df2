#include "Layer/Common/RowRecycler.h"

RowRecycler::RowRecycler(int rowCount, int poolLimit, int ownRow, const Build& build, Rebind rebind)
    : m_entries(rowCount), m_ownRow(ownRow), m_rebind(std::move(rebind)),
      m_boundLast(std::max(std::min(rowCount, poolLimit) - 1, 0)) {
    for (int row = 0; row < rowCount; ++row)
        if (row < poolLimit || row == ownRow)
            m_entries[row] = build(row);
}

void RowRecycler::cover(int first, int last) {
    while (m_boundFirst > std::max(first, 0))
        if (!slide(m_boundFirst, m_boundLast, -1))
            return;
    while (m_boundLast < std::min(last, rowCount() - 1))
        if (!slide(m_boundLast, m_boundFirst, +1))
            return;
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
    if (RowEntry* entry = m_entries[head])
        m_rebind(*entry, head);
    return true;
}
