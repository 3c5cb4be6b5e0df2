#pragma once

#include "Layer/Common/RowRecycler.h"

/// The measures of a list, as its screen reads them from its section.
struct ListShape {
    engine::Rect viewport;
    int rowCount = 0;
    float rowHeight = 0;
    /// Added to the origin, the anchor of row 0. The origin starts out at the viewport's middle and, were the viewport
    /// centred vertically in the window, half a row below its top.
    engine::Point offset;
    /// Room above the first row and below the last.
    float padding = 0;
    /// For a grid, which is filled line by line.
    int columns = 1;
    float columnDistance = 0;
};

struct PoolShape {
    int limit = 30;
    /// How many rows beyond the window are kept ready.
    int margin = 10;
    int ownRow = RowRecycler::kNoRow;
    /// The rows above this one are not recycled; the screen adds them itself.
    int firstRow = 0;
};

/// A vertical list that scrolls within a viewport. It knows where its rows are, keeps a scroll bar and edge shadows in
/// step, and can recycle its rows. Screen::addList makes one; it starts at its top.
class ScrollList : public ov::OVLayer {
public:
    /// `screenLayout` is that of the screen whose keys describe the rows and which hears their buttons.
    ScrollList(const Layout& screenLayout, const ListShape& shape);

    /// In the list's coordinates.
    engine::Point anchorOf(int row) const;
    /// For a list whose origin follows another rule. Call it before adding rows.
    void setOrigin(engine::Point origin) { m_origin = origin; }

    /// Adds the elements of a row that is never recycled.
    Layout row(int index) const { return m_layout.at(anchorOf(index)); }

    /// An empty entry at a row, outside any pool.
    template <std::derived_from<RowEntry> Entry>
    Entry* makeEntry(int row) const {
        auto* entry = engine::create<Entry>();
        entry->attach(m_layout);
        entry->moveTo(anchorOf(row));
        return entry;
    }

    /// Fills the list from a pool of entries. `build(entry, row)` makes an entry's nodes for its first row, and
    /// `reset(entry, row)` refills them for another, to which they have already been moved.
    template <std::derived_from<RowEntry> Entry>
    void recycle(const PoolShape& pool, const std::function<void(Entry&, int row)>& build,
                 std::function<void(Entry&, int row)> reset) {
        const auto make = [&](int row) {
            auto* entry = makeEntry<Entry>(row);
            build(*entry, row);
            return entry;
        };
        startRecycling(pool, make, [reset](RowEntry& entry, int row) { reset(static_cast<Entry&>(entry), row); });
    }

    /// The entry that a row has at present, if any.
    template <std::derived_from<RowEntry> Entry>
    Entry* entryOf(int row) const {
        return m_recycler ? dynamic_cast<Entry*>(m_recycler->entryOf(row - m_pool.firstRow)) : nullptr;
    }

    /// Nodes of the screen that the list keeps up to date from now on.
    void setScrollBar(engine::Node* bar);
    void setShadows(engine::Node* top, engine::Node* bottom);

    /// Without animation, and no further than the list's ends.
    void scrollToTop() { scrollTo(topY()); }
    void centerRow(int row);
    void scrollTo(float y);

    void scroll(engine::Point position, bool animated) override;

private:
    /// The list's y when its top shows. At its end it is 0.
    float topY() const;
    void startRecycling(const PoolShape& pool, const RowRecycler::Build& build, RowRecycler::Rebind reset);
    void follow(float y);

    ListShape m_shape;
    Layout m_layout;
    engine::Point m_origin;
    std::optional<RowRecycler> m_recycler;
    PoolShape m_pool;
    engine::WeakRef<engine::Node> m_scrollBar;
    engine::WeakRef<engine::Node> m_topShadow;
    engine::WeakRef<engine::Node> m_bottomShadow;
};
