#pragma once

#include "Base/Network/Record.h"
#include "Layer/Common/RowEntry.h"

/// Notes in a row of data, under a key, which entry shows it, so that an answer about the row finds its nodes however
/// the list has scrolled meanwhile. An entry keeps one as a member. The rows live on in the reply cache, so the note
/// does not hold the entry, and goes when the entry moves on or dies.
class RowLink {
public:
    RowLink(RowEntry& entry, std::string_view key);
    ~RowLink() { moveTo({}); }
    RowLink(const RowLink&) = delete;
    RowLink& operator=(const RowLink&) = delete;

    void moveTo(const ov::Record& row);

    /// Null while no entry shows the row.
    template <std::derived_from<RowEntry> Entry>
    static Entry* entryOf(const ov::Record& row) {
        const Note* note = row ? row.dictionary()->get<Note>(Entry::kRowKey) : nullptr;
        return note ? dynamic_cast<Entry*>(note->entry) : nullptr;
    }

private:
    struct Note : engine::Object {
        RowEntry* entry = nullptr;
    };

    std::string_view m_key;
    engine::Ref<Note> m_note = engine::makeRef<Note>();
    ov::Record m_row;
};
