#pragma once

#include <vector>

/// A pool that hands its items out in turn. The item at the cursor is the one that went out longest ago, so when even
/// that one is still busy a fresh item is put in its place in the order, and the ring grows to what the game needs.
template <class Item>
class RecyclingRing {
public:
    /// `isBusy(item)` says whether an item is still in use; `make()` gives a new one.
    template <class IsBusy, class Make>
    const Item& take(IsBusy isBusy, Make make) {
        if (m_items.empty() || isBusy(m_items[m_cursor]))
            m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(m_cursor), make());
        const Item& item = m_items[m_cursor];
        m_cursor = (m_cursor + 1) % m_items.size();
        return item;
    }

    /// Adds new items until there are `count`.
    template <class Make>
    void fill(int count, Make make) {
        while (size() < count)
            m_items.push_back(make());
    }

    /// A position outside the ring means its end.
    const Item& insert(int position, Item item) {
        const auto place = position >= 0 && position < size() ? m_items.begin() + position : m_items.end();
        return *m_items.insert(place, std::move(item));
    }

    void clear() {
        m_items.clear();
        m_cursor = 0;
    }

    int size() const { return static_cast<int>(m_items.size()); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<Item> m_items;
    std::size_t m_cursor = 0;
};
