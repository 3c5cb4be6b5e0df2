#include "Layer/Common/RowLink.h"

RowLink::RowLink(RowEntry& entry, std::string_view key) : m_key(key) {
    m_note->entry = &entry;
}

void RowLink::moveTo(const ov::Record& row) {
    // An entry of a newer list may have taken the row over.
    if (m_row && m_row.dictionary()->at(m_key) == m_note.get())
        m_row.dictionary()->remove(m_key);
    m_row = row;
    m_row.setObject(m_key, m_note);
}
